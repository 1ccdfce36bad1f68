#pragma once
#include "frame/data/money.h"
#include "frame/report/report_document.h"
#include "frame/report/report_layout.h"
#include "frame/routines/text_routines.h"

#include <QDate>
#include <functional>
#include <QHash>
#include <QString>

class Connection;
class Dataset;
class QWidget;

// What the caller of the termination documents hands them: where it prints from (origemimpressao: 0 the
// workbench and the calculation form, 1 the reprint, 2 the complementary termination form), whether the
// complementary termination is printed (tiporescisao 1) and whether the normal one is a simulation.
struct ImpressaoDaRescisao {
    int origemimpressao = 0;
    bool complementar = false;
    bool simulada = false;
    int funcionario = 0; // funcod of the establishment atual().empresaatual
    int imprimircampo56 = 0; // 1 leaves the overtime boxes (56 to 56.5) out
    // A simulation's values written into the worker's row before the documents read it, in a transaction
    // rolled back once they are rendered (the printing of a simulation; empty otherwise).
    std::function<void()> simulacao;
};

// The month and calculation kind printed: resmrc and kind 7 for the complementary termination; resmcr
// and kind 4 for a simulated normal one, kind 1 (the monthly payroll, where an official one is stored)
// otherwise.
struct MesDaRescisao {
    QDate mes;
    int especie = 1;
};
MesDaRescisao mesdarescisao(const ImpressaoDaRescisao& impressao, const QDate& resmcr, const QDate& resmrc);

// Boxes 22 and 27: the cause's text, the termination code and whether the text is one of the long ones
// printed in the narrow face.
struct CausaDoAfastamento {
    QString texto;
    QString codigo;
    bool estreita = false;
};
CausaDoAfastamento causadotrct(int causa, int categoria, const QString& resdes, int multafgts, int rescfr);


// Boxes 31 and 32 of the worker's union `funsin`: its entity code, and its registration with its name
// (empty without a registration).
QPair<QString, QString> sindicatodotrabalhador(Connection& conexao, int emp, int sindicato);
// Boxes 28 and 29: the percentages of the active alimony beneficiaries when the switch is on, "0,00%"
// otherwise.
QString pensaodotrct(Connection& conexao, int emp, int funcionario, bool aplica);

// The worker (`fun`) and the current establishment (`emp`) of a termination document. Throws DatabaseError,
// also when either is missing.
void abrirtrabalhadoreempresa(Dataset& funcionario, Dataset& empresa, int codigo);
// A date column as text, empty for null.
QString datadacoluna(const Dataset& dados, const char* coluna);
// Box 27 by the code kind (rescfr 0 HomologNet, else the old FGTS codes); a dismissal by agreement
// (multafgts 1) codes " 07" among the old ones. Empty outside the causes 0 to 11.
QString codigodoafastamento(int causa, int multafgts, int rescfr);
// The service taker of the worker's cost centre `funpcc` (a taker kind 1 or more): its registration grouped
// as a CNPJ or a CEI and its name; both empty when it has the establishment's own registration `empcgm`.
QPair<QString, QString> tomadordotrabalhador(Connection& conexao, int funpcc, const QString& empcgm);
// The documents' bordered box with its caption on top and its text under it, and their grey bars.
void caixadarescisao(ReportBand& banda, const QRectF& r, const QString& rotulo, const QString& valor,
                     bool negrito = false, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter,
                     bool estreita = false);
void barradarescisao(ReportBand& banda, qreal y, const QString& texto);

// One value box of the page with its caption; a box not visible is not printed.
struct CaixaDoTrct {
    QString rotulo;
    QString valor;
    bool visivel = true;
};

// Everything the TRCT prints, box by box (keys: the boxes' names, "01" to "32" for the identification
// and contract boxes, the value boxes of the pay-item grid by name, "outroprovento1".."7",
// "outrosproventos", "outrodesconto1".."8", "outrosdescontos", "totalbruto", "totaldescontos",
// "totalliquido"), and the net amount.
struct QuadrosDoTrct {
    QString titulo;
    QHash<QString, CaixaDoTrct> caixas;
    bool causaestreita = false;
    Money liquido;
    CaixaDoTrct caixa(const QString& nome) const { return caixas.value(nome); }
};
// Reads the worker, the establishment and the items of the termination printed. Throws DatabaseError.
QuadrosDoTrct quadrosdotrct(Connection& conexao, const ImpressaoDaRescisao& impressao);

// The net amount of the last TRCT prepared: the terms printed behind it in the same document read it.
extern Money liquidorescisao;

// "  RESCISÃO": the termination form (TRCT) on one A4 page of bordered boxes.
class Tffrtre4 : public ReportLayout {
public:
    Tffrtre4(Connection& conexao, const ImpressaoDaRescisao& impressao);
    void beforePrint() override;
    const QuadrosDoTrct& quadros() const { return quadros_; }

private:
    Connection& conexao_;
    ImpressaoDaRescisao impressao_;
    QuadrosDoTrct quadros_;
};

// The TRCT of the worker followed by the term chosen (0 none, 1 the discharge term, 2 the homologation
// term) in one document. Throws DatabaseError, with `unidade` the unit of the layout that failed.
ReportDocument documentodarescisao(Connection& conexao, const ImpressaoDaRescisao& impressao, int termo,
                                   QString& unidade);
// Previews the TRCT of the worker (with the term chosen) in one document; a database error shows the
// error window with the unit of the layout that failed and previews nothing.
void imprimirrescisao(const ImpressaoDaRescisao& impressao, int termo, QWidget* dono);
