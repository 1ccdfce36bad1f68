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
// The header of a report row that carries the establishment's columns EMPNOM, EMPECO, EMPCGM and EMPTIP.
CabecalhoEmpresa cabecalhoDaLinha(const ReportRow& linha);

// Where the header's second line shows the report's name, centred between the month text and the page
// numbers.
QRectF larguraDoTitulo(qreal larguraDaPagina);

// Where the page header takes its establishment from.
enum class OrigemDoCabecalho {
    Empresas,             // `empresas`, as the layout fills it
    EstabelecimentoAtual, // read for atual().empresaatual before every printing and cleared after it
    Linha,                // the establishment's columns of the row that opens each page
};

// What a layout may change in the page header.
struct OpcoesDoCabecalho {
    OrigemDoCabecalho origem = OrigemDoCabecalho::Empresas;
    // A wide title: narrower month and page-number boxes leave the name the room between them.
    bool titulolargo = false;
    // The registration number always printed with its prefix, even when 10 characters or fewer.
    bool inscricaosempre = false;
};

// The base layout of the program's reports and the one page header they print: the establishment (address,
// name, registration number), the month text, the report's name and the page numbers. Layouts derive from
// it and add their bands.
class Tffortes : public ReportLayout {
public:
    // With a connection the header is read for atual().empresaatual before every printing.
    explicit Tffortes(Connection* conexao = nullptr);
    explicit Tffortes(const OpcoesDoCabecalho& opcoes, Connection* conexao = nullptr);

    QString caption = "  IMPRESSÃO";
    QString mesextenso;                                 // "NOVEMBRO/2018"
    QString nomedorelatorio = "IMPRESSÃO DE RELATORIO"; // the report's name
    CabecalhoEmpresa empresas;

    // The report's name unless a title was set.
    QString title() const override;

protected:
    void beforePrint() override;
    void afterPrint() override;
    // Lays the page header out again over the page's width, after a layout turns the page.
    void montarcabecalho();

private:
    void ajustartitulo();
    size_t titulo_ = size_t(-1); // the report name's element of the page header
    OpcoesDoCabecalho opcoes_;
    Connection* conexao_;
};
