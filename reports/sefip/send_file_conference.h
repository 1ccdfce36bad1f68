#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "frame/report/report_document.h"
#include "reports/sefip/sefip_lines_layout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The SEFIP conference by the send file: what the month's preparation wrote into the record tables
// (r00 … r32) for a calculation choice, FPAS and collection code, taker by taker: the workers without a
// termination movement and those whose FGTS goes through the GRRF, with the taker's totals.

// The calculation choice 0 to 5 ("SALÁRIO MENSAL" … "GPS 13º SALÁRIO") as a condition on the kind of the
// calculated items joined to the workers: 0 kind 1; 1 kinds 1 and 5; 2 kinds 1 and 6; 3 kind 5; 4 and
// 5 kind 6 (the GPS of the 13th salary is the second instalment's).
QString filtrodoarquivodeenvio(int calculo, const QString& coluna = "calesp");

// The FPAS codes offered: the establishment's (without blanks, three digits, "000" when it has none), or,
// when its takers of the plan's last level carry others, those codes instead of "000". Throws
// DatabaseError.
QStringList codigosfpasdoarquivo(Connection& conexao, int empresa);

// Texts the conference prints from the records: the PIS grouped 2.5.3-1 (14 blanks when empty), a
// ddmmyyyy date as dd/mm/yyyy, a taker's registration by its length (CNPJ, CEI, CPF).
QString pisdoarquivo(const QString& pis);
QString datadoregistro(const QString& ddmmyyyy);
QString inscricaodotomador(const QString& numero);

struct OpcoesDoArquivo {
    int empresa = 0;
    QDate mes; // first day
    int calculo = 0;
    QString fpas;
    bool operator==(const OpcoesDoArquivo& o) const {
        return empresa == o.empresa && mes == o.mes && calculo == o.calculo && fpas == o.fpas;
    }
};

namespace sqlconf {
QString codigos();
QString guias();
QString tomadores();
// The taker's workers without a termination movement, and those whose movement's FGTS goes through
// the GRRF ("S"), each with the INSS (5001 + 5004) and FGTS (9006 + 9008) of the choice's kinds.
QString normais(int calculo);
QString grrf(int calculo);
} // namespace sqlconf

// The form's lists: the guide codes of the options, the guide row of the chosen code and the records
// that follow it (r00, r10, r12, the takers of r20 and, of the current taker, the normal workers r30
// and the GRRF workers r32).
class ListasDoArquivo {
public:
    explicit ListasDoArquivo(Connection& conexao);
    Dataset guiafgts, r00, r10, r12, r20, r30, r32;
    OpcoesDoArquivo opcoes; // those the lists were opened with
    int codigo = 0;         // the guide code of the open guide row

    // The guide codes of the options, in the order read. Throws DatabaseError.
    QStringList lercodigos(const OpcoesDoArquivo& o);
    // The guide row of `codigo` and its records. Throws DatabaseError.
    void abrir(const OpcoesDoArquivo& o, int codigo);
    // The current taker's workers. Throws DatabaseError.
    void abrirtomador();
    void fechar();
    bool aberta() const { return guiafgts.isOpen(); }
    Connection& conexao() { return conexao_; }

private:
    void abrirtrabalhadores(Dataset& d, const QString& sql);
    Connection& conexao_;
};

struct EmpresaDoArquivo {
    QString empnom, empcgm;
};
EmpresaDoArquivo empresadoarquivo(Connection& conexao, int empresa); // throws DatabaseError

// Tffrtconf's lines: for each header row, each taker's normal list (when it has workers), its GRRF
// list (when it has GRRF workers) and its footer (when either printed). The taker cursor comes back.
// Throws DatabaseError.
QList<LinhaPosicional> linhasdoarquivodeenvio(ListasDoArquivo& listas, const EmpresaDoArquivo& empresa);
// "   RELATÓRIO DE CONFERÊNCIA SEFIP   (ARQUIVO DE ENVIO)" with the kinds of line it prints.
std::unique_ptr<Tffrtposicional> layoutdoarquivodeenvio(Connection* conexao);
// Throws DatabaseError.
ReportDocument documentodoarquivodeenvio(ListasDoArquivo& listas, const QString& mesextenso);
