#include "frame/search/registry_search.h"

#include "frame/app/current_values.h"
#include "frame/app/main_data_module.h"
#include "frame/app/module_access.h"
#include "frame/app/module_registry.h"
#include "frame/fields/entry_fields.h"
#include "frame/routines/state_codes.h"
#include "frame/search/registry_keywords.h"
#include "frame/search/search_dialog.h"
#include "frame/services/messages.h"

#include <QMenu>
#include <QPointer>

namespace {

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

struct CadastroDoCampo {
    const char* campo;
    const char* item;
    const char* permissao; // "" opens for everyone
};

const CadastroDoCampo cadastros[] = {
    {"SINNOM", "cadastrodesindicatos", "cadastrodesindicatos"},
    {"CARNOM", "cadastrodecargos", "cadastrodecargos"},
    {"CC0NOM", "cadastrocentro", "cadastrocentro"},
    {"CADCENTRO0", "cadastrocentro", "cadastrocentro"},
    {"TURNOM", "cadastrodeturnos", "cadastrodeturnos"},
    {"BANNOM", "cadastrodebancos", "cadastrodebancos"},
    {"CMUNOM", itemMunicipios, ""},
    {"PRONOM", "provdescontos", "provdescontos"},
    {"OCODSC", "cadastroocorrencias", "cadastroocorrencias"},
    {"CRSDSC", "cadastrocursos", "cadastrocursos"},
};

const CadastroDoCampo* cadastroDoCampo(const QString& campo) {
    const QString nome = campo.trimmed().toUpper();
    for (const auto& c : cadastros)
        if (nome == QLatin1String(c.campo)) return &c;
    return nullptr;
}

// Runs one statement on zco and commits it at once.
void gravar(Dataset& q) {
    q.exec();
    dm->zco.commit();
}

bool semLinhas(const QString& sql, const QVariantMap& parametros) {
    Dataset q(dm->zco);
    q.setSql(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        it.value().metaType().id() == QMetaType::QDate ? q.setParam(it.key(), it.value().toDate())
                                                       : q.setParam(it.key(), it.value());
    q.open();
    return q.isEmpty();
}

} // namespace

TPesquisaZ& Pesquisa1() {
    auto& c = compartilhada();
    if (!c.pesquisa || c.dono != dm) {
        delete c.pesquisa;
        c.pesquisa = new TPesquisaZ(dm->zco);
        c.dono = dm;
        c.pesquisa->Height = 492;
        c.pesquisa->Width = 200;
        c.pesquisa->WidthTCampos = 200;
        if (!c.menu) {
            c.menu = new QMenu;
            c.menu->setObjectName(QStringLiteral("popuppesquisa"));
            QAction* acessomenu =
                c.menu->addAction(QStringLiteral("ACESSO AO MENU DE CADASTRO                 "));
            acessomenu->setObjectName(QStringLiteral("acessomenu"));
            acessomenu->setShortcut(QKeySequence(Qt::Key_F2));
            c.menu->addSeparator();
            QAction* cadastropadrao = c.menu->addAction(QStringLiteral("CRIAR CADASTRO PADRÃO"));
            cadastropadrao->setObjectName(QStringLiteral("cadastropadrao"));
            cadastropadrao->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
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

void pesquisacadastro(TPesquisaZ& pesquisa, const QString& campo) {
    const PalavraChaveCadastro* p = palavraChaveCadastro(campo);
    if (!p) return;
    const ValoresAtuais& a = atual();
    pesquisa.Caption = p->caption;
    pesquisa.Focus = p->focus;
    for (const ColunaPesquisa& coluna : p->colunas) {
        pesquisa.GridFields.append(coluna.campo);
        pesquisa.GridDisplay.append(coluna.titulo);
        pesquisa.GridColLargura.append(QString::number(coluna.largura));
    }
    pesquisa.GridFieldsMask.append(p->camposMascara);
    if (!p->mascara.isEmpty()) pesquisa.GridMask = p->mascara;
    pesquisa.FieldOrderSelected.append(p->ordemSelecionada);
    pesquisa.FieldOrderDefault.append(p->ordemPadrao);
    pesquisa.setSql(p->sql);
    pesquisa.Parametros = {
        {QStringLiteral("empresa"), a.empresaatual},     {QStringLiteral("empregador"), a.empregadoratual},
        {QStringLiteral("plano"), a.planocentro},        {QStringLiteral("niveis"), a.niveiscentro},
        {QStringLiteral("codigo"), a.codigoselecionado}, {QStringLiteral("competencia"), a.competenciaatual}};
}

QString itemDoCadastro(const QString& campo) {
    const CadastroDoCampo* c = cadastroDoCampo(campo);
    return c ? QString::fromLatin1(c->item) : QString();
}

void abrircadastrodocampo(const QString& campo) {
    if (const CadastroDoCampo* c = cadastroDoCampo(campo)) {
        const ValoresAtuais& a = atual();
        const QString permissao = QString::fromLatin1(c->permissao);
        const bool pode = a.usuarioatual <= 1 || a.tipousuario == 2 || permissao.isEmpty() ||
                          permissaousuario(permissao, a.usuarioatual);
        if (pode) abrirModuloDoItem(QString::fromLatin1(c->item));
    }
    Pesquisa1().RefreshPesquisa();
}

void acessomenuClick(TPesquisaZ& pesquisa) {
    abrircadastrodocampo(pesquisa.Focus);
    pesquisa.RefreshPesquisa();
}

void cadastropadraoClick(TPesquisaZ& pesquisa) {
    const ValoresAtuais& a = atual();
    const QString foco = pesquisa.Focus.trimmed().toUpper();
    try {
        Dataset emp(dm->zco);
        emp.setSql(QStringLiteral("select empcid, empest from emp where empcod=:cod "));
        emp.setParam("cod", a.empresaatual);
        emp.open();
        const QString cidade = emp.field("empcid").asString();
        QString estado = emp.field("empest").asString();
        if (!estado.isEmpty() && estado.at(0).isDigit()) estado = siglauf(estado.toInt());

        Dataset q(dm->zco);
        if (foco == QLatin1String("SINNOM")) {
            if (semLinhas("select first 1 sinemp from sin where sinemp=:emp ", {{"emp", a.empresaatual}})) {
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
            if (semLinhas("select first 1 empreg from car where empreg=:emp ",
                          {{"emp", a.empregadoratual}})) {
                q.setSql(QStringLiteral("insert into car (empreg, carcbo, carnom, carcod, tipo) "
                                        "values (:emp, '142210', 'GERENTE DE RECURSOS HUMANOS', 0, 0)"));
                q.setParam("emp", a.empregadoratual);
                gravar(q);
            }
        } else if (foco == QLatin1String("FNCNOM")) {
            if (semLinhas("select first 1 empreg from fnc where empreg=:emp ",
                          {{"emp", a.empregadoratual}})) {
                q.setSql(QStringLiteral("insert into fnc (empreg, fnccbo, fncnom, fnccod) "
                                        "values (:emp, '142210', 'GERENTE DE RECURSOS HUMANOS', 0)"));
                q.setParam("emp", a.empregadoratual);
                gravar(q);
            }
        } else if (foco == QLatin1String("CC0NOM")) {
            criarcentropadrao();
        } else if (foco == QLatin1String("TURNOM")) {
            if (semLinhas("select first 1 empreg from tur where empreg=:emp and turmac=:mac",
                          {{"emp", a.empregadoratual}, {"mac", a.competenciaatual}})) {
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
        dm->zco.rollback();
        mostrarerro(erro.message(), QStringLiteral("udm"), pesquisa.janela());
    }
    pesquisa.RefreshPesquisa();
}

void criarcentropadrao() {
    struct Conta {
        const char* conta;
        const char* nome;
        int tomador;
        const char* lotacao;
        int sequencia;
    };
    static const Conta contas[] = {
        {"1", "CENTRO DE CUSTOS", 0, "", 0},          {"1.001", "ADMINISTRAÇÃO", 0, "", 0},
        {"1.001.001", "RECURSOS HUMANOS", 0, "", 0},  {"1.001.002", "CONTABILIDADE", 0, "", 0},
        {"1.001.003", "FINANCEIRO", 0, "", 0},        {"1.001.004", "CONTAS A PAGAR E RECEBER", 0, "", 0},
        {"1.002", "TOMADORES DE SERVICOS", 0, "", 0}, {"1.002.001", "TOMADOR DE SERVICOS 001", 1, "04", 0},
        {"1.003", "OBRAS PROPRIAS", 0, "", 0},        {"1.003.001", "OBRA PROPRIA 001", 2, "01", 3},
    };
    QString bloco =
        QStringLiteral("execute block returns (plano integer) as\n"
                       "declare variable i integer;\n"
                       "declare variable cc0_cod integer;\n"
                       "declare variable ult_cc0 integer;\n"
                       "declare variable pcc_cod integer;\n"
                       "declare variable lot_seq integer;\n"
                       "declare variable tom_tip integer;\n"
                       "declare variable cc0_nom varchar(30) = 'PADRAO VKT';\n"
                       "declare variable cc0_msc varchar(20) = '9.999.999';\n"
                       "declare variable conta varchar(30);\n"
                       "declare variable lot_cod varchar(2);\n"
                       "declare variable cod_pcc varchar(10);\n"
                       "declare variable descricaodaconta varchar(50);\n"
                       "begin\n"
                       "  cc0_cod = gen_id(GEN_CC0COD_ID, 1);\n"
                       "  select max(cc0cod) from cc0 into :ult_cc0;\n"
                       // Equal codes would collide too: the plan must come after the highest one.
                       "  if (ult_cc0 is not null and cc0_cod <= ult_cc0) then\n"
                       "  begin\n"
                       "    cc0_cod = ult_cc0 + 1;\n"
                       "    execute statement 'alter sequence GEN_CC0COD_ID restart with ' || cc0_cod;\n"
                       "  end\n"
                       "  insert into cc0 (cc0cod, cc0pco, cc0nom, cc0mcc) values (:cc0_cod, :cc0_cod, "
                       ":cc0_nom, :cc0_msc);\n"
                       "  cod_pcc = vkt_trim(cast(cc0_cod as varchar(10)));\n"
                       "  execute procedure sp_criargenerator ('GEN_CC0'||cod_pcc||'_ID');\n"
                       "  i = 1;\n");
    for (const Conta& c : contas) {
        bloco += QStringLiteral(
            "  execute statement 'select GEN_ID (GEN_CC0' || cod_pcc || '_ID, 1) from RDB$DATABASE' "
            "into :pcc_cod;\n");
        bloco += QStringLiteral(
                     "  conta = '%1'; descricaodaconta = '%2'; tom_tip = %3; lot_cod = '%4'; lot_seq = %5;\n")
                     .arg(QString::fromLatin1(c.conta), QString::fromUtf8(c.nome), QString::number(c.tomador),
                          QString::fromLatin1(c.lotacao), QString::number(c.sequencia));
        bloco += QStringLiteral(
            "  insert into pcc (pccemp, pcccod, pcccta, pccnom, tomtip, lotcod, lotseq) "
            "values (:cc0_cod, :pcc_cod, :conta, :descricaodaconta, :tom_tip, :lot_cod, :lot_seq);\n"
            "  i = i + 1;\n");
    }
    // The block hands back the plan's code: the driver cannot run a block that returns nothing.
    bloco += QStringLiteral("  plano = cc0_cod;\n  suspend;\nend");
    Dataset q(dm->zco);
    q.setSql(bloco);
    q.open();
    q.close();
    dm->zco.commit();
}

QMetaObject::Connection ligarpesquisa(TQzComboEdit* campo, const QString& palavra,
                                      const QString& colunaCodigo, QLineEdit* nome,
                                      const QString& colunaNome) {
    QPointer<QLineEdit> alvoNome(nome);
    return QObject::connect(campo, &TQzComboEdit::buttonClicked, campo, [=] {
        pesquisacadastro(palavra);
        TPesquisaZ& pesquisa = Pesquisa1();
        try {
            pesquisa.Mostrar();
        } catch (const DatabaseError& erro) {
            dm->zco.rollback();
            mostrarerro(erro.message(), QStringLiteral("udm"), campo->window());
            return;
        }
        if (!pesquisa.PesqOK) return;
        campo->setText(pesquisa.Dados.field(colunaCodigo).asString());
        if (alvoNome && !colunaNome.isEmpty()) alvoNome->setText(pesquisa.Dados.field(colunaNome).asString());
    });
}
