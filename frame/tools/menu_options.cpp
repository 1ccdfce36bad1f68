/*
 * Lets each user choose between menu bar, menu tree or both, and builds the about box. The choice
 * is a number in usuarios.modelo: primeiraExibicao reads it through lermodelomenu and checks the
 * matching button, atualizar writes the checked id back, and aplicarmodelomenu turns the number
 * into visible widgets. The button ids are the stored numbers, so both ends depend on their order.
 */
#include "frame/tools/menu_options.h"

#include "frame/app/main_data_module.h"
#include "frame/core/colors.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tfmenucor* fmenucor = nullptr;
Taboutbox* aboutbox = nullptr;

// Returns -1 when the user has no row. That value checks no button in the form, and
// aplicarmodelomenu shows both menus for it.
int lermodelomenu(int usuario) {
    Dataset q(dm->zco);
    q.setSql("select modelo from usuarios where usu_id=:usu ");
    q.setParam("usu", usuario);
    q.open();
    return q.isEmpty() ? -1 : int(q.field("modelo").asInteger());
}

// Two separate tests: 0 hides only the tree, 1 hides only the bar, and 2 or -1 hides neither. A
// null widget is skipped.
void aplicarmodelomenu(QWidget* barrademenu, QWidget* arvore, int modelo) {
    if (barrademenu) barrademenu->setVisible(modelo != 1);
    if (arvore) arvore->setVisible(modelo != 0);
}

Tfmenucor::Tfmenucor(QWidget* parent)
    : ModalForm("fmenucor", "   OPÇÕES DE CORES E MENÚS DE ACESSO", parent, Keys::Own) {
    setGlobal(fmenucor);

    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel("Opção de Menús de Acesso aos Módulos"));
    auto* grupo = new QGroupBox(this);
    auto* lg = new QVBoxLayout(grupo);
    opcaomenus = new QButtonGroup(this);
    opcaomenus->setObjectName("opcaomenus");
    const char* textos[] = {"Menú Horizontal", "Menú Vertical", "Ambos - Horizontal e Vertical"};
    for (int i = 0; i < 3; ++i) {
        itens[i] = new QRadioButton(QString::fromUtf8(textos[i]), grupo);
        // The id is the number saved in modelo, so reordering the captions would change the
        // meaning of the values already stored.
        opcaomenus->addButton(itens[i], i);
        lg->addWidget(itens[i]);
    }
    // This choice stands if reading the stored one fails, since primeiraExibicao then leaves
    // before touching the buttons.
    itens[1]->setChecked(true);
    l->addWidget(grupo);

    rotulocor = new QLabel("Opção de Côres de Fundo dos Módulos", this);
    corbotao = new QPushButton(this);
    corbotao->setObjectName("corbotao");
    rotulocor->hide();
    corbotao->hide();

    VktButton1 = new QPushButton("Atualizar as Opções", this);
    VktButton1->setObjectName("VktButton1");
    // Without this, Enter pressed elsewhere in the dialog could press the button and save.
    VktButton1->setAutoDefault(false);
    l->addWidget(VktButton1);
    connect(VktButton1, &QPushButton::clicked, this, &Tfmenucor::atualizar);
}

Tfmenucor::~Tfmenucor() {}

int Tfmenucor::itemindex() const {
    return opcaomenus->checkedId();
}

void Tfmenucor::primeiraExibicao() {
    try {
        const int modelo = lermodelomenu(atual().usuarioatual);
        // A stored value outside the items leaves none selected.
        opcaomenus->setExclusive(false);
        // An exclusive group refuses to uncheck its checked button. With modelo -1 the vertical
        // option set in the constructor would stay marked, hence the group is made exclusive again
        // only after the loop.
        for (int i = 0; i < 3; ++i)
            itens[i]->setChecked(i == modelo);
        opcaomenus->setExclusive(true);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), "umenucor", this);
    }
}

void Tfmenucor::atualizar() {
    const bool gravou = gravarnobanco(dm->zco, "umenucor", this, [&] {
        Dataset q(dm->zco);
        q.setSql("update usuarios set modelo=:cod where usu_id=:usu ");
        q.setParam("cod", itemindex());
        q.setParam("usu", atual().usuarioatual);
        q.exec();
    });
    // A failed write leaves the form open with the choice still marked, so the user can try again.
    if (!gravou) return;
    accept();
}

namespace {

// The maker's mark: the program's name drawn in the form colours.
QPixmap marca() {
    QPixmap figura(220, 70);
    // A new pixmap has undefined contents, so it must be filled before the text is drawn.
    figura.fill(colorFromBgr(corFormulario));
    QPainter pintor(&figura);
    pintor.setPen(QColor(0, 0, 128));
    QFont fonte("Tahoma");
    // A size in pixels keeps the text in proportion to the 220 by 70 picture whatever the screen's
    // resolution.
    fonte.setPixelSize(40);
    fonte.setBold(true);
    pintor.setFont(fonte);
    pintor.drawText(figura.rect(), Qt::AlignCenter, "REMVARA");
    return figura;
}

} // namespace

Taboutbox::Taboutbox(QWidget* parent) : ModalForm("aboutbox", "Sôbre o Programa", parent, Keys::Own) {
    setGlobal(aboutbox);
    auto* l = new QVBoxLayout(this);
    auto* figura = new QLabel(this);
    figura->setPixmap(marca());
    figura->setAlignment(Qt::AlignCenter);
    l->addWidget(figura);
    fabricante = new QLabel(this);
    fabricante->setObjectName("fabricante");
    fabricante->setAlignment(Qt::AlignCenter);
    fabricante->setText("REMVARA SISTEMAS LTDA\n"
                        "Rua das Palmeiras, 100 - Centro\n"
                        "CEP 01001-000 - São Paulo - SP\n"
                        "Fone (11) 3000-0000\n"
                        "Versão " +
                        atual().versaosistema);
    l->addWidget(fabricante);
}
