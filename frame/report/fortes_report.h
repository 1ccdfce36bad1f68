#pragma once
#include "frame/report/report_layout.h"

class Connection;

// The establishment as the report header shows it.
struct CabecalhoEmpresa {
    QString empnom;
    QString empeco;  // the address line
    QString empcgm;  // registration number
    int emptip = -1; // 0 CNPJ, 1 CEI/CNO, 2 CPF/CAEPF
};

// The registration number with its prefix by kind; empty unless the text is longer than 10 characters.
QString inscricaoCabecalho(int emptip, const QString& empcgm);
// The number after "Cnpj: ", "Cei: " or "Cpf: " by `emptip` (0, 1, 2); bare for another kind.
QString inscricaoComPrefixo(int emptip, const QString& empcgm);
// The header's row of establishment `empresa` (an empty header when there is none). Throws DatabaseError.
CabecalhoEmpresa lerCabecalhoEmpresa(Connection& conexao, int empresa);

// Where the header's second line shows the report's name, centred between the month text and the page
// numbers.
QRectF larguraDoTitulo(qreal larguraDaPagina);

// The base layout of the program's reports: a page header with the current establishment, the month
// text, the report's name and the page numbers. Layouts derive from it and add their bands.
class Tffortes : public ReportLayout {
public:
    // With a connection the header is read for atual().empresaatual before every printing.
    explicit Tffortes(Connection* conexao = nullptr);

    QString caption = "  IMPRESSÃO";
    QString mesextenso;                                 // "NOVEMBRO/2018"
    QString nomedorelatorio = "IMPRESSÃO DE RELATORIO"; // the report's name
    CabecalhoEmpresa empresas;

    // The report's name unless a title was set.
    QString title() const override;

protected:
    void beforePrint() override;
    void afterPrint() override;

private:
    Connection* conexao_;
};
