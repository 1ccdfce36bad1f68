#pragma once
#include "calc/vacation/vacation_documents.h"
#include "frame/report/fortes_report.h"
#include "frame/report/report_document.h"

#include <vector>

class QWidget;

// The vacation documents of one enjoyment, printed from the vacation workbench: the notice, the receipt
// and, with sold days, the request and the receipt of the sold days; and the absences and the notice of
// lost vacation of an acquisition period. Each layout takes the captions the workbench prepared.

// "A V I S O    D E    F É R I A S": the notice's lines (column LINHA of relafe) with the name, the place
// and date and the signatures.
class Tffrtafe : public Tffortes {
public:
    explicit Tffrtafe(const ImpressaoDasFerias& impressao);
    void beforePrint() override;

private:
    const ImpressaoDasFerias& imp_;
};

// "R E C I B O    D E    F É R I A S": the header lines, the averages (when printed), the items with their
// running totals and the sentence of the net amount in words.
class Tffrtrfe : public Tffortes {
public:
    explicit Tffrtrfe(const ImpressaoDasFerias& impressao);
    void beforePrint() override;

private:
    const ImpressaoDasFerias& imp_;
    Money liquido_;
};

// "   SOLICITAÇÃO DE ABONO DE FÉRIAS": the request of the sold days.
class Tffrtsab : public Tffortes {
public:
    explicit Tffrtsab(const ImpressaoDasFerias& impressao);
    void beforePrint() override;

private:
    const ImpressaoDasFerias& imp_;
};

// "RECIBO DE ABONO DE FERIAS": the sold days' items and their sentence.
class Tffrtrab : public Tffortes {
public:
    explicit Tffrtrab(const ImpressaoDasFerias& impressao);
    void beforePrint() override;

private:
    const ImpressaoDasFerias& imp_;
    Money liquido_;
};

// "COMPOSIÇÃO DE FALTAS": the absences of the acquisition period (dm2->faltas) month by month in days,
// with their total and the table of absences.
class Tffrtfta : public Tffortes {
public:
    Tffrtfta();
    void beforePrint() override;
};

// "COMUNICAÇÃO DE PERDA DAS FÉRIAS": the notice of lost vacation with the absences of the period.
class Tffrtperca : public Tffortes {
public:
    explicit Tffrtperca(const ImpressaoDaPerda& impressao);
    void beforePrint() override;

private:
    const ImpressaoDaPerda& imp_;
};

// The pages of the layouts in one document, in order (one preview prints, exports and mails them all).
ReportDocument encadear(const std::vector<ReportLayout*>& layouts, const QString& titulo);
// The documents of the enjoyment in one document: the notice and the receipt, and the sold days' request
// and receipt when there are sold days (textosferias.quantidadeabono).
ReportDocument documentosdasferias(const ImpressaoDasFerias& impressao);

// The previews of the workbench and the calculation form.
void imprimirdocumentosdeferias(const ImpressaoDasFerias& impressao, QWidget* dono);
void imprimirfaltasdoperiodo(const QString& mes, QWidget* dono);
// The absences layouts' parts, individual and collective: the column titles over the detail's fields, and
// the table of the days that absences leave.
void colunasdasfaltas(ReportBand& titulos, ReportBand& detalhe);
void tabeladefaltas(ReportBand& banda, qreal y, qreal largura);
void imprimirperdadeferias(const ImpressaoDaPerda& impressao, QWidget* dono);

// The row's printed value of the demonstrative: earnings up to 5000 and deductions up to 9002 as stored and
// added to their totals; 9003, 9004 and 9005 the totals so far and their difference.
struct TotaisDoRecibo {
    Money credito;
    Money debito;
    Money valor(int item, Money valor);
};
// The receipt's sentence: "R$ 1.234,56 (hum mil ...)," in lower case (the reprint keeps "R$" in capitals).
QString valordorecibo(Money liquido, bool reimpressao = false);
