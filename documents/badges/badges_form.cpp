/*
 * Lets the user choose workers and print them as badges or as a range of bare bars, and keeps the
 * badge picture of the current establishment. The constructor describes the options, whose indexes
 * then steer the worker query in abrirfuncionarios and the choice of layout in layoutdaimpressao.
 * The picture takes its own path: a click picks a file, the bytes go to the img table, and
 * lerimagem reads them back on first display, on a change of establishment and after a refused
 * file or failed write. Both paths use the shared connection dm->zco and read atual().empresaatual
 * at the moment of each call.
 */
#include "documents/badges/badges_form.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/write_transaction.h"
#include "frame/forms/form_commands.h"
#include "frame/report/report_data.h"
#include "frame/routines/date_routines.h"
#include "frame/routines/picture_routines.h"
#include "frame/routines/window_routines.h"
#include "frame/services/messages.h"
#include "registries/workers/worker_photo.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>

Tfcrachas* fcrachas = nullptr;

// Storing and clearing share one statement: an empty content is bound as a null, so clearing keeps
// the row and empties its cracha column. Matching on imgcod makes a second save for the same
// establishment an update instead of a second row, and columns of img not named here keep their
// values.
void gravarimagemdocracha(Connection& conexao, int empresa, const QByteArray& jpeg) {
    runWrite(conexao, [&] {
        Dataset q(conexao);
        q.setSql("update or insert into img (imgcod, cracha) values (:cod, :img) matching (imgcod) ");
        q.setParam("cod", empresa);
        q.setParam("img", jpeg.isEmpty() ? QVariant() : QVariant(jpeg));
        q.exec();
    });
}

QImage imagemdocracha(Connection& conexao, int empresa) {
    Dataset q(conexao);
    q.setSql("select cracha from img where imgcod=:cod ");
    q.setParam("cod", empresa);
    q.open();
    // An establishment without a row gives a null picture before any field is read.
    return q.isEmpty() ? QImage() : imagemdocampo(q.field("cracha").value());
}

namespace {

// The picture box: a click asks for a file.
class CaixaDeImagem : public QLabel {
public:
    CaixaDeImagem(QWidget* pai, std::function<void()> clique) : QLabel(pai), clique_(std::move(clique)) {}

protected:
    void mousePressEvent(QMouseEvent*) override { clique_(); }

private:
    std::function<void()> clique_;
};

} // namespace

// The column names of the chosen list are the ones layoutdaimpressao asks for by text (FUNCOD,
// FUNNOM, FUNMAT, FUNCPF), so a rename has to be made in both places. The grid itself shows the
// name only.
Tfcrachas::Tfcrachas(QWidget* parent)
    : WorkerReportForm("fcrachas", "  CRACHÁS", parent),
      escolhidos(*this,
                 {{"FUNCOD", ResultColumn::Kind::Integer},
                  {"FUNNOM", ResultColumn::Kind::Text},
                  {"FUNADM", ResultColumn::Kind::Date},
                  {"FUNCPF", ResultColumn::Kind::Text},
                  {"FUNMAT", ResultColumn::Kind::Text}},
                 {{"FUNNOM", "Funcionários Selecionados", 260}}, true) {
    QuadroDoRelatorio q;
    // The order of the texts in each list is part of the logic, because the code below works with
    // their indexes: "selecao" is bound directly as funtfu, index 1 of "opcao" adds the admission
    // dates, index 1 of "impressao" means bars only, and "modelo" counts from 0. A new text
    // belongs at the end of its list.
    q.opcoes = {listOption("selecao", "Seleção",
                           {"FUNCIONÁRIOS", "DIRETORES", "DOMÉSTICOS", "AVULSOS", "AUTONOMOS",
                            "TRANSPORTADORES", "ESTAGIÁRIOS", "PROFESSORES", "SERVIDORES PÚBLICOS"}),
                listOption("nivel", "Nível", {}),
                listOption("opcao", "Opção", {"TODOS ", "ADMITIDOS NO MÊS"}),
                listOption("impressao", "Impressão", {"CRACHÁS", "SÓ BARRAS"}),
                listOption("modelo", "Modelo Crachás", {"MODELO 1", "MODELO 2", "MODELO 3"}),
                integerOption("inicio", "Faixa (Só Barras)", 4).onlyWhen([](const OptionValues& v) {
                    return v.index("impressao") == 1;
                }),
                integerOption("final", "Faixa (Só Barras)", 4).onlyWhen([](const OptionValues& v) {
                    return v.index("impressao") == 1;
                })};
    // Both columns must be among those selected in abrirfuncionarios.
    q.colunas = {{"FUNNOM", "Funcionário", 260}, {"FUNADM", "Admissão", 80}};
    q.primeirocampo = "selecao";
    q.selecionarempresa = "SELECIONAR OUTRA EMPRESA           ";
    q.naofecham = {"opcao", "impressao", "modelo", "inicio", "final"};
    q.porlinha = 7;
    // The grid already exists here, since escolhidos is built in the initialiser list, before this
    // body runs.
    q.gradesdofim = {escolhidos.RxDBGrid3};
    montar(q);
    setGlobal(fcrachas);
    // One print: the workers chosen, from the centre on screen.
    escolhidos.ligar("IMPRIMIR", "SELECIONAR O FUNCIONÁRIO");

    // The picture and the instructions under the options.
    auto* painel = new QGroupBox("Largura 5cm         Altura 8cm", this);
    auto* pl = new QVBoxLayout(painel);
    mostraimagem = new CaixaDeImagem(painel, [this] { mostraimagemClick(); });
    mostraimagem->setObjectName("mostraimagem");
    mostraimagem->setFixedSize(95, 150);
    // The picture is stretched to fill the 95 × 150 box, so one of other proportions looks
    // distorted on screen; the stored bytes are not affected.
    mostraimagem->setScaledContents(true);
    mostraimagem->setFrameShape(QFrame::Box);
    pl->addWidget(new QLabel("Logotipo Crachá - Clique Para Inserir", painel));
    pl->addWidget(mostraimagem);
    QMenu* menuimagem = menudagrade(mostraimagem);
    excluirimagem = comandodagrade(mostraimagem, menuimagem, "excluirimagem",
                                   "EXCLUIR LOGOTIPO GRAVADO                         ", Qt::Key_Delete);
    connect(excluirimagem, &QAction::triggered, this, &Tfcrachas::excluirimagemClick);
    auto* instrucoes = new QLabel(
        " IMPRESSORAS JATO/LASER  02 ETIQ. P/LINHA \n MEDIDA - 50,8 X 101,6  10 ETIQUETAS P/FOLHA \n"
        " FORMULÁRIO A4 \n\n PODE SER IMPRESSO EM FORM. BRANCO\n"
        " P/LEITURA CORRETA DO CÓDIGO DE BARRAS \n USE SOMENTE IMPRESSÃO LASER.  ",
        this);
    QFont negrito = instrucoes->font();
    negrito.setBold(true);
    instrucoes->setFont(negrito);
    auto* faixa = new QHBoxLayout;
    faixa->addWidget(instrucoes);
    faixa->addStretch(1);
    faixa->addWidget(painel);
    // Position 1 puts the strip right after the first item of the layout that the form already
    // has.
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) l->insertLayout(1, faixa);

    // With "SÓ BARRAS" the model list holds the bars' symbology only.
    connect(&barra, &OptionForm::changed, this, [this](const QString& chave) {
        // Other keys are ignored, so a change of "modelo" itself does not rebuild its list.
        if (chave.compare("impressao", Qt::CaseInsensitive) != 0) return;
        const bool barras = barra.values().index("impressao") == 1;
        barra.setItems("modelo", barras ? QStringList{"2OF5INTERLEAVED"}
                                        : QStringList{"MODELO 1", "MODELO 2", "MODELO 3"});
    });
    // A cancelled dialog returns an empty text, which mostraimagemClick takes as nothing to do.
    escolherimagem = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(), "JPEG Image File (*.jpg)");
    };
}

Tfcrachas::~Tfcrachas() = default;

void Tfcrachas::primeiraExibicao() {
    WorkerReportForm::primeiraExibicao();
    lerimagem();
}

// The picture on screen belongs to one establishment, so it is read again when the current one
// changes.
void Tfcrachas::empresamudou() {
    lerimagem();
}

void Tfcrachas::lerimagem() {
    QImage img;
    // The box is repainted only when the read reports success; otherwise it keeps what it showed.
    // A successful read that finds no picture empties it.
    if (lernobanco(dm->zco, unidade(), this, [&] { img = imagemdocracha(dm->zco, atual().empresaatual); }))
        mostraimagem->setPixmap(QPixmap::fromImage(img));
}

// The chosen picture is put in the box before it is checked, so that the user sees it while
// answering the question. The box can therefore show something not stored, and a wrong file type
// or a failed write reads the stored picture back.
void Tfcrachas::mostraimagemClick() {
    const QString arquivo = escolherimagem();
    if (arquivo.isEmpty()) return;
    QFile f(arquivo);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    mostraimagem->setPixmap(QPixmap::fromImage(QImage::fromData(bytes)));
    // Only the part after the last dot counts, in either case: "logo.jpg" and "logo.v2.JPG" pass,
    // "logo.jpeg" does not.
    if (QFileInfo(arquivo).suffix().toUpper() != "JPG") {
        mensagem(atual().titulosistema, "Permitido Somente Arquivos JPG");
        RxDBGrid1->setFocus();
        lerimagem();
        return;
    }
    if (!confirmar(atual().titulosistema, "Gravar a Imagem Selecionada")) {
        mostraimagem->clear();
        return;
    }
    try {
        // The bytes go to the database as read from the file, without being encoded again.
        gravarimagemdocracha(dm->zco, atual().empresaatual, bytes);
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade(), this);
        lerimagem();
    }
}

void Tfcrachas::excluirimagemClick() {
    try {
        // The box is cleared only after this write succeeds; on an error the method leaves early
        // and the picture, still stored, stays visible.
        gravarimagemdocracha(dm->zco, atual().empresaatual, {});
    } catch (const DatabaseError& e) {
        mostrarerro(e.message(), unidade(), this);
        return;
    }
    mostraimagem->clear();
}

// Builds the query for the workers of one centre. The text and the parameters depend on the same
// flag: :ini and :fin may be bound only when the admission condition was added. The columns
// selected also feed the badges of models 1 and 2, which layoutdaimpressao reads from the centre's
// list.
void Tfcrachas::abrirfuncionarios(Dataset& linhas, const QString& pcccta) {
    linhas.close();
    linhas.sql().clear();
    linhas.sql().add("select funemp, funcod, funnom, funmat, funcao, funadm, centro, ");
    linhas.sql().add("(select numero from sp_mascaras (3, funcpf)) as funcpf ");
    linhas.sql().add("from fun where funemp=:emp and ativo=1 and funcon<=89 ");
    const bool admitidos = barra.values().index("opcao") == 1;
    if (admitidos) linhas.sql().add("and funadm>=:ini and funadm<=:fin ");
    // "starting with" takes the centre and whatever lies under its code: "01" also brings workers
    // of "0102".
    linhas.sql().add("and funtfu=:tfu and functa starting with :cta order by funnom");
    linhas.clearParams();
    linhas.setParam("emp", atual().empresaatual);
    // A negative index, as when nothing is selected, is bound as 0, the first kind in the list.
    linhas.setParam("tfu", std::max(0, barra.values().index("selecao")));
    linhas.setParam("cta", pcccta);
    if (admitidos) {
        // Both ends are included, so admissions on the first and on the last day of the month in
        // use count.
        linhas.setParam("ini", primeirodiadomes(atual().competenciaatual));
        linhas.setParam("fin", ultimodiadomes(atual().competenciaatual));
    }
    linhas.open();
}

std::unique_ptr<ReportLayout> Tfcrachas::layoutdaimpressao(const QList<CentroImpresso>& centros, bool) {
    const OptionValues v = barra.values();
    // Bare bars need neither workers nor establishment, so this leaves before any query; the model
    // list, which then holds only the symbology, is not consulted.
    if (v.index("impressao") == 1) return std::make_unique<Tffrtcba>(v.integer("inicio"), v.integer("final"));
    Dataset e(dm->zco);
    e.setSql("select empnom, empeco, empcgm, emptip, empcid, empnuf from emp where empcod=:emp ");
    e.setParam("emp", atual().empresaatual);
    e.open();
    // The values follow the order of the fields in EmpresaDoCracha, not that of the select. The
    // picture stays null here and is read further down for model 3 only.
    EmpresaDoCracha empresa{e.field("empnom").asString(),  e.field("empcgm").asString(),
                            e.field("empcid").asString(),  e.field("empnuf").asString(),
                            e.field("emptip").asInteger(), {}};
    const int modelo = v.index("modelo");
    QList<TrabalhadorDoCracha> trabalhadores;
    // Models 1 and 2 print the chosen workers that the centre on screen lists, found by their code (two
    // namesakes keep each his own photo and number); model 3 prints every chosen row.
    const ReportDataSource* lista = centros.isEmpty() ? nullptr : centros.first().funcionarios.get();
    // This e is the row number and hides the dataset e above for the length of the loop.
    for (int e = 0; e < escolhidos.count(); ++e) {
        const int funcod = escolhidos.value(e, "FUNCOD").toInt();
        // Position and centre start empty, because the chosen list does not hold them; models 1
        // and 2 fill them from the centre's list.
        TrabalhadorDoCracha t{QString::number(funcod), escolhidos.value(e, "FUNNOM").toString(),
                              escolhidos.value(e, "FUNMAT").toString(), {}, {},
                              escolhidos.value(e, "FUNCPF").toString(), {}};
        // Index 2 is "MODELO 3", which takes the chosen row as it is.
        if (modelo != 2) {
            int achado = -1;
            for (int i = 0; lista && i < lista->rowCount(); ++i)
                if (lista->value(i, "FUNCOD") == t.funcod) achado = i;
            // A chosen worker not on the centre's list gets no badge in models 1 and 2; with no
            // centre at all, lista is null and none gets one.
            if (achado < 0) continue;
            // From here the centre's list overrides the chosen row, while the CPF still comes from
            // the chosen row.
            t.funnom = lista->value(achado, "FUNNOM");
            t.funmat = lista->value(achado, "FUNMAT");
            t.funcao = lista->value(achado, "FUNCAO");
            t.centro = lista->value(achado, "CENTRO");
        }
        carregarimagemcracha(QVariant(fotodotrabalhador(dm->zco, atual().empresaatual, funcod)), t.foto);
        trabalhadores << t;
    }
    if (modelo == 2) {
        empresa.cracha = imagemdocracha(dm->zco, atual().empresaatual);
        return std::make_unique<Tffrtcra3>(empresa, trabalhadores);
    }
    // The messages only warn: the workers named stay in the list and their badges are still laid
    // out.
    for (const QString& aviso : avisosdebarras(trabalhadores))
        mensagem(atual().titulosistema, aviso);
    if (modelo == 1) return std::make_unique<Tffrtcra2>(empresa, trabalhadores);
    return std::make_unique<Tffrtcra>(empresa, trabalhadores);
}
