/*
 * Keeps one search dialog for the current main data module, fills it from a keyword entry and
 * carries out the two pop-up commands that act on it. The set-up copies texts, columns, statement
 * and current values into the dialog; showing it then reports a choice, and a field's button can
 * be wired to that whole sequence. The set-up has to come before each showing, since closing the
 * dialog empties its column lists. The pop-up commands find their registry through the dialog's
 * focus column, so one menu serves different keywords.
 */
#include "frame/search/registry_search.h"

#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/app/shared_routines.h"
#include "frame/core/current_values.h"
#include "frame/data/write_transaction.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/window_routines.h"
#include "frame/search/registry_keywords.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QMenu>
#include <QPointer>

namespace {

// dono records the module for which pesquisa was built; comparing it with dm tells when the dialog
// is out of date. The menu depends on no module and passes from one dialog to the next.
struct Compartilhada {
    Tdm* dono = nullptr;
    TPesquisaZ* pesquisa = nullptr;
    QMenu* menu = nullptr;
};

// Kept to the end of the program on purpose: widgets must not outlive the application object.
Compartilhada& compartilhada() {
    static Compartilhada c;
    return c;
}

// Runs one statement on zco and commits it at once.
void gravar(Dataset& q) {
    runWrite(dm->zco, [&] { q.exec(); });
}

// True when the query returns no row. cadastropadraoClick uses it as the guard that keeps default
// rows from being inserted again.
bool semLinhas(const QString& sql, const QVariantMap& parametros) {
    Dataset q(dm->zco);
    q.setSql(sql);
    // A date is unwrapped to QDate before binding; other values are bound as the QVariant they
    // came in.
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        it.value().metaType().id() == QMetaType::QDate ? q.setParam(it.key(), it.value().toDate())
                                                       : q.setParam(it.key(), it.value());
    q.open();
    return q.isEmpty();
}

} // namespace

// Builds the dialog on first use and again when dm has changed, because a dialog stays bound to
// the connection it was made with. A rebuild ends the life of the earlier reference, so callers
// ask again instead of storing it.
TPesquisaZ& Pesquisa1() {
    auto& c = compartilhada();
    if (!c.pesquisa || c.dono != dm) {
        delete c.pesquisa;
        c.pesquisa = new TPesquisaZ(dm->zco);
        c.dono = dm;
        c.pesquisa->Height = 492;
        // With AutoAjusteHorizontal at its default, Mostrar works out Width anew from the columns,
        // so this value lasts only until the first showing.
        c.pesquisa->Width = 200;
        c.pesquisa->WidthTCampos = 200;
        // A rebuilt dialog takes over the existing menu, so the actions are made and connected
        // once.
        if (!c.menu) {
            c.menu = new QMenu;
            c.menu->setObjectName(QStringLiteral("popuppesquisa"));
            // The menu has no window of its own: the search window runs its commands by their keys.
            QAction* acessomenu = acaodemenu(c.menu, c.menu, QStringLiteral("acessomenu"),
                                             QStringLiteral("ACESSO AO MENU DE CADASTRO                 "),
                                             QKeySequence(Qt::Key_F2));
            c.menu->addSeparator();
            QAction* cadastropadrao =
                acaodemenu(c.menu, c.menu, QStringLiteral("cadastropadrao"),
                           QStringLiteral("CRIAR CADASTRO PADRÃO"), QKeySequence(Qt::CTRL | Qt::Key_F2));
            // The handlers ask for Pesquisa1() when they run instead of capturing the dialog, so
            // they still reach the right one after a rebuild.
            QObject::connect(acessomenu, &QAction::triggered, [] { acessomenuClick(Pesquisa1()); });
            QObject::connect(cadastropadrao, &QAction::triggered, [] { cadastropadraoClick(Pesquisa1()); });
        }
        c.pesquisa->GridPopupMenu = c.menu;
    }
    return *c.pesquisa;
}

void pesquisacadastro(const QString& campo) {
    pesquisacadastro(Pesquisa1(), campo);
}

// Single values such as Caption and Focus are replaced, but the column lists grow: two calls
// without a showing between them would list the columns twice.
void pesquisacadastro(TPesquisaZ& pesquisa, const QString& campo) {
    const PalavraChaveCadastro* p = palavraChaveCadastro(campo);
    if (!p) return;
    const ValoresAtuais& a = atual();
    pesquisa.Caption = p->caption;
    pesquisa.Focus = p->focus;
    for (const ColunaPesquisa& coluna : p->colunas) {
        // The three lists are matched by index in the dialog, so each column must add one entry to
        // each of them.
        pesquisa.GridFields.append(coluna.campo);
        pesquisa.GridDisplay.append(coluna.titulo);
        pesquisa.GridColLargura.append(QString::number(coluna.largura));
    }
    pesquisa.GridFieldsMask.append(p->camposMascara);
    // An entry without a mask leaves the earlier GridMask in place; the dialog applies it only to
    // the fields in GridFieldsMask.
    if (!p->mascara.isEmpty()) pesquisa.GridMask = p->mascara;
    pesquisa.FieldOrderSelected.append(p->ordemSelecionada);
    pesquisa.FieldOrderDefault.append(p->ordemPadrao);
    pesquisa.setSql(p->sql);
    // The same six values are supplied whichever keyword is used. They are taken at this moment,
    // so a later change in the current values needs a new set-up.
    pesquisa.Parametros = {
        {QStringLiteral("empresa"), a.empresaatual},     {QStringLiteral("empregador"), a.empregadoratual},
        {QStringLiteral("plano"), a.planocentro},        {QStringLiteral("niveis"), a.niveiscentro},
        {QStringLiteral("codigo"), a.codigoselecionado}, {QStringLiteral("competencia"), a.competenciaatual}};
}

void acessomenuClick(TPesquisaZ& pesquisa) {
    abrircadastrodocampo(pesquisa.Focus.trimmed().toUpper());
    pesquisa.RefreshPesquisa();
}

// Chooses the default rows by the focus column; a focus without a branch writes nothing. The
// inserting branches first check that the table has no matching row, so repeating the command adds
// nothing.
void cadastropadraoClick(TPesquisaZ& pesquisa) {
    const ValoresAtuais& a = atual();
    const QString foco = pesquisa.Focus.trimmed().toUpper();
    try {
        Dataset emp(dm->zco);
        // The city and state read here are used by the SINNOM and BANNOM inserts.
        emp.setSql(QStringLiteral("select empcid, empest from emp where empcod=:cod "));
        emp.setParam("cod", a.empresaatual);
        emp.open();
        const QString cidade = emp.field("empcid").asString();
        QString estado = emp.field("empest").asString();
        // A leading digit means the state is held as a number, which siglauf turns into the text
        // to store. The empty test must come first because at(0) needs at least one character.
        if (!estado.isEmpty() && estado.at(0).isDigit()) estado = siglauf(estado.toInt());

        Dataset q(dm->zco);
        if (foco == QLatin1String("SINNOM")) {
            if (semLinhas("select first 1 sinemp from sin where sinemp=:emp ", {{"emp", a.empresaatual}})) {
                // RDB$DATABASE is Firebird's one-row system table, so this query advances the
                // generator exactly once. The result is then bound as :cod.
                Dataset gen(dm->zco);
                gen.setSql(QStringLiteral(
                    "select cast (GEN_ID (GEN_SIN0_ID, 1) as integer) as ultimo from RDB$DATABASE"));
                gen.open();
                q.setSql(QStringLiteral(
                    "insert into sin (sinemp, sincod, sinnom, sinend, sinnum, sinbai, sincid, sinest) "
                    "values (:emp, :cod, :nom, '', '', '', :cid, :est)"));
                q.setParam("emp", a.empresaatual);
                q.setParam("cod", gen.field("ultimo").asInteger());
                q.setParam("nom", "SINDICATO DA CLASSE");
                q.setParam("cid", cidade);
                q.setParam("est", estado);
                gravar(q);
            }
        } else if (foco == QLatin1String("CARNOM")) {
            // This table is keyed by empregadoratual, as fnc and tur are, while sin and ban are
            // keyed by empresaatual.
            if (semLinhas("select first 1 empreg from car where empreg=:emp ",
                          {{"emp", a.empregadoratual}})) {
                // Positions, functions and careers draw their codes from one generator: a code 0 would be
                // saved by the positions' editor as a new copy.
                q.setSql(QStringLiteral("insert into car (empreg, carcbo, carnom, carcod, tipo) "
                                        "values (:emp, '142210', 'GERENTE DE RECURSOS HUMANOS', "
                                        "gen_id (GEN_CARGOS_ID, 1), 0)"));
                q.setParam("emp", a.empregadoratual);
                gravar(q);
            }
        } else if (foco == QLatin1String("FNCNOM")) {
            if (semLinhas("select first 1 empreg from fnc where empreg=:emp ",
                          {{"emp", a.empregadoratual}})) {
                q.setSql(QStringLiteral("insert into fnc (empreg, fnccbo, fncnom, fnccod) "
                                        "values (:emp, '142210', 'GERENTE DE RECURSOS HUMANOS', "
                                        "gen_id (GEN_CARGOS_ID, 1))"));
                q.setParam("emp", a.empregadoratual);
                gravar(q);
            }
        } else if (foco == QLatin1String("CC0NOM")) {
            criarcentropadrao();
        } else if (foco == QLatin1String("TURNOM")) {
            // The guard includes turmac, so a default row is created for each pair of empreg and
            // turmac, not just once for an empreg.
            if (semLinhas("select first 1 empreg from tur where empreg=:emp and turmac=:mac",
                          {{"emp", a.empregadoratual}, {"mac", a.competenciaatual}})) {
                // Values match columns by position. Five groups of '08:00', '12:00', '13:00',
                // '18:00' fill turman to sexsda, and eight ':' entries fill sabman to domsda with
                // times that have no digits. A new column needs its value at the same place in the
                // list.
                q.setSql(QStringLiteral(
                    "insert into tur (empreg, turcod, turmac, turnom, turdin, "
                    "turman, turalm, turtde, tursda, terman, teralm, tertde, tersda, "
                    "quaman, quaalm, quatde, quasda, quiman, quialm, quitde, quisda, "
                    "sexman, sexalm, sextde, sexsda, sabman, sabalm, sabtde, sabsda, "
                    "domman, domalm, domtde, domsda, turdsr, turmen, turtip) "
                    "values (:emp, gen_id (GEN_TURNOS_ID, 1), :mac, 'TURNO ADMINISTRATIVO', 1, "
                    "'08:00', '12:00', '13:00', '18:00', '08:00', '12:00', '13:00', '18:00', "
                    "'08:00', '12:00', '13:00', '18:00', '08:00', '12:00', '13:00', '18:00', "
                    "'08:00', '12:00', '13:00', '18:00', ':', ':', ':', ':', "
                    "':', ':', ':', ':', 0, 220, 0)"));
                q.setParam("emp", a.empregadoratual);
                q.setParam("mac", a.competenciaatual);
                gravar(q);
            }
        } else if (foco == QLatin1String("BANNOM")) {
            if (semLinhas("select first 1 banemp from ban where banemp=:emp ", {{"emp", a.empresaatual}})) {
                const std::pair<const char*, const char*> bancos[] = {{"001", "BANCO DO BRASIL"},
                                                                      {"104", "CAIXA ECONOMICA FEDERAL"}};
                // Each pass draws its own code from the generator and commits its own row through
                // gravar.
                for (const auto& [numero, nome] : bancos) {
                    q.setSql(QStringLiteral(
                        "insert into ban (banemp, bancod, bannum, bannom, bancmp, agenum, agenom, agecid, "
                        "ageest, "
                        "banide, banraz) values (:emp, gen_id (GEN_BANCOS_ID, 1), :num, :nom, '001', '0001', "
                        "'CENTRO', :cid, :est, '', '')"));
                    q.setParam("emp", a.empresaatual);
                    q.setParam("num", numero);
                    q.setParam("nom", nome);
                    q.setParam("cid", cidade);
                    q.setParam("est", estado);
                    gravar(q);
                }
            }
        }
    } catch (const DatabaseError& erro) {
        mostrarerro(erro.message(), QStringLiteral("udm"), pesquisa.janela());
    }
    // Stands after the catch so that rows committed before a failure also appear in the grid.
    pesquisa.RefreshPesquisa();
}

// Mostrar clears PesqOK at its start, so a true result comes from this showing and not from an
// earlier one.
bool escolhernapesquisa(const QString& palavra, const QString& unidade, QWidget* janela) {
    pesquisacadastro(palavra);
    TPesquisaZ& pesquisa = Pesquisa1();
    try {
        pesquisa.Mostrar();
    } catch (const DatabaseError& erro) {
        mostrarerro(erro.message(), unidade, janela);
        return false;
    }
    return pesquisa.PesqOK;
}

QMetaObject::Connection ligarpesquisa(TQzComboEdit* campo, const QString& palavra,
                                      const QString& colunaCodigo, QLineEdit* nome,
                                      const QString& colunaNome) {
    // The name field may be destroyed before the combo-edit; the guarded pointer then turns null
    // and the second setText is skipped.
    QPointer<QLineEdit> alvoNome(nome);
    // campo is also the context object, so the connection ends with it. The keyword and column
    // names are captured by value because the caller's strings may be gone when the button is
    // clicked.
    return QObject::connect(campo, &TQzComboEdit::buttonClicked, campo, [=] {
        if (!escolhernapesquisa(palavra, QStringLiteral("udm"), campo->window())) return;
        // Closing the window leaves Dados open on the chosen row, which is why its fields can
        // still be read here.
        TPesquisaZ& pesquisa = Pesquisa1();
        campo->setText(pesquisa.Dados.field(colunaCodigo).asString());
        if (alvoNome && !colunaNome.isEmpty()) alvoNome->setText(pesquisa.Dados.field(colunaNome).asString());
    });
}
