#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "reports/payroll/analytic/payroll_sheet.h"

#include <QDate>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

// The payslips' data: the option form's options, its lists (cost centres of a level, the workers of the
// selected centre, the worker's monthly record and calculated items), the month's messages and the rules
// every payslip model applies to a worker's data. The layouts take what the lists hold through
// montarrecibos(), never the widgets.

// The options as the form's combos hold them (item indexes).
struct OpcoesDoRecibo {
    int selecao = 0;          // kind of worker funtfu 0..8; 9 every kind
    int calculo = 0;          // 0 "MENSAL", 1 "QUINZENAL", 2 "1ª PARC 13º", 3 "2ª PARC 13º"
    int nivel = 0;            // index in the plan's levels; the level is index + 1
    int emdesligamento = 0;   // 1: the monthly list takes the workers in termination
    int liquidozerado = 0;    // 1: print workers whose net pay is zero
    int cpf_rge = 1;
    int centrofuncionario = 1;
    int modelo = 0;
    int descricaocentro = 0;
    int visualizacao = 1;     // 0 "SELEÇÃO RÁPIDA", 1 "COM DADOS EXISTENTES"
    int pagina = 0;
};

// The code of a kind of calculation: 1, 2, 5, 6 for the indexes 0 to 3.
int tipocalculorecibo(int calculo);

// The items of `calculo` and `modelo` for a selection, and the model shown first.
QStringList calculosdaselecao(int selecao);
QStringList modelosdaselecao(int selecao);
int modelopadrao(int selecao);
// The items of `pagina` for a model; whether the option shows at all.
QStringList paginasdomodelo(int modelo);
bool modelocompagina(int modelo);
// Whether a model of the list prints (a model without a layout would be shown and its print refused).
bool modelodisponivel(int selecao, int modelo);

// "Folha de Pagamento (Mensal)" and the others, by kind of calculation.
QString titulodorecibo(int calculo);
// The month as the layouts head it: MARCO/2018.
QString mesextensodorecibo(const QDate& mes);

namespace sqlrecibo {
QString centros(bool existentes, bool todos);
QString funcionarios(bool existentes, int selecao, int calculo, int emdesligamento, bool ultimonivel);
QString dados();
QString itens();
QString mensagem();
QString linhasduplo();
} // namespace sqlrecibo

// The month's payslip messages and greeting switches (table ime); a month without a row gives empty
// lines and both switches off (the message dialog shows them on).
struct MensagemDoRecibo {
    QString mensagem1, mensagem2;
    int felicitartempo = 0;
    int felicitaraniversario = 0;
    bool existe = false;
};
// Throws DatabaseError.
MensagemDoRecibo lermensagemdorecibo(Connection& conexao, const QDate& mes);
// Writes the month's row in one transaction: the update when the month has a row, otherwise the insert;
// nothing is written on a failure. Throws DatabaseError.
void gravarmensagemdorecibo(Connection& conexao, const QDate& mes, const MensagemDoRecibo& mensagem);

// The lists of the option form over one connection. Moving the centre rebuilds the workers; moving the
// worker reloads the monthly record and items (in the quick view only while printing); closing a list
// closes the ones under it.
class DadosDoRecibo : public QObject {
    Q_OBJECT
public:
    explicit DadosDoRecibo(Connection& conexao, QObject* parent = nullptr);

    OpcoesDoRecibo opcoes;
    QDate mes;             // mesdorecibo
    int empresa = 0;       // empresaatual
    int plano = 0;         // planocentro
    int niveiscentro = 0;
    bool imprimindorelatorio = false;

    Dataset centro;
    Dataset funcionarios;
    Dataset dados;
    Dataset cmensal;

    bool existentes() const { return opcoes.visualizacao == 1; }
    bool ultimonivel() const { return opcoes.nivel + 1 == niveiscentro; }
    QStringList niveis(); // throws DatabaseError
    void abrircentros();  // throws DatabaseError
    void fechar() { centro.close(); }
    void abrirfuncionarios();
    void abrirdadosdofuncionario();
    Connection& conexao() { return conexao_; }

private:
    Connection& conexao_;
};

// The establishment as the payslips head it (dm.empresas of the form).
struct EmpresaDoRecibo {
    QString empnom, empeco, empcgm, empend, empnum, empcep, empcid, empnuf;
    int emptip = -1;
    QImage logo; // the establishment's JPEG logo; null without one
};
// Throws DatabaseError.
EmpresaDoRecibo lerempresadorecibo(Connection& conexao, int empresa);

// One worker's payslip as every model reads it.
struct ReciboDoTrabalhador {
    int dmecod = 0;
    QString funnom, funmat, cpffun, funpis, funcbo, funcao, nbanco, funnbc, funcag, funcco, centro, sindic;
    int funccc = 0;                        // 1: paid into the bank account
    int funcat = 0;                        // 2: casual work outside the ports
    QString nagenc, funrge;
    QString funcpl;                        // a carrier's vehicle plates
    int dmesfa = 0, dmeirf = 0;            // dependants for the family allowance and the income tax
    int pcccod = 0;                        // the cost centre the walk found him under
    QString pccnom;
    QDate funadm, funnct;
    QDate funtes;                          // an intern's end of internship; null without one
    int funtfu = 0;
    Money funsal;                          // registered salary
    Money dmesdm;                          // salary of the month
    std::optional<Money> salariocontrato; // a teacher's greatest contract salary, when above 0
    bool filiado = false;                  // the union line shows
    QList<ItemDaFolha> itens;              // cmensal, in code order
    QList<ItemDaFolha> linhas;             // the continuous form's lines (sp_reciboduplo)
};

// What a print command hands every layout: the options and the month's values.
struct ContextoDoRecibo {
    OpcoesDoRecibo opcoes;
    QDate mes;
    MensagemDoRecibo mensagem;
    QString titulo; // the calculation's title
    EmpresaDoRecibo empresa;
    int tipocalculo() const { return tipocalculorecibo(opcoes.calculo); }
};

// Which workers a print command takes: 0 all, 1 the current centre, 2 the current worker.
// Walks the lists as the report walks them, each worker with his record and items, and puts the lists
// back on the centre and worker they were on. `duplo` also reads each worker's continuous-form lines.
// Throws DatabaseError.
QList<ReciboDoTrabalhador> montarrecibos(DadosDoRecibo& dados, int abrangencia, bool duplo = false);

// ---- rules shared by the models ----------------------------------------------------------------
QString codigodoitem(int calpro);          // "0048"; empty for 0
QString cpfdorecibo(const QString& cpf);   // 123.456.789-01; empty without 11 digits
// The service-time greeting: "PARABÉNS PELO PRIMEIRO ANO NA EMPRESA", or `prefixo` + the years (two
// digits at least) + " ANOS NA EMPRESA"; empty out of the admission's month or with the switch off.
QString felicitacaotempo(const QDate& admissao, const QDate& mes, int ligado, const QString& prefixo);
// "EM dd/mm/yyyy, DESEJAMOS PARABÉNS PELO SEU ANIVERSÁRIO." in the birth month with the switch on.
QString felicitacaoaniversario(const QDate& nascimento, const QDate& mes, int ligado);
// In the monthly payroll an intern's payslip is titled "Folha de Pagamento (Bolsa Estágio)", the others
// "Folha de Pagamento (Mensal)"; other calculations keep `titulo`.
QString titulodotrabalhador(int calculo, int funtfu, const QString& titulo);
// "%10.2n".
QString valor10(Money valor);
// The salary base of the continuous and pre-printed forms: a teacher's greatest contract salary when
// above 0, otherwise the month's salary.
Money salariobasedorecibo(const ReciboDoTrabalhador& t);
