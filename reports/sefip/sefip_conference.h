#pragma once
#include "frame/data/dataset.h"
#include "frame/data/money.h"
#include "reports/sefip/sefip_lines_layout.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The SEFIP conference by the calculations: per cost centre of the plan's last level, the workers the
// month's return takes, each with the sums of his calculated remunerations, 13th-salary bases, INSS and
// FGTS, in one list (model 1) or in a list of normal workers and a list of workers with GRRF movements
// (model 2, through sp_selecaosefipnormal and sp_selecaosefipgrrf).

// The calculation choice: 0 "SALÁRIO MENSAL" (kinds 1 and 7), 1 with the first 13th instalment (1, 5),
// 2 with the second (1, 6), 3 the first instalment alone (5), 4 the second alone (6).
// "and calesp in (1, 7) " ... for the column given (calesp, rfpesp, r.rfpesp).
QString filtrodocalculosefip(int calculo, const QString& coluna = "calesp");

struct OpcoesDaConferencia {
    int empresa = 0;
    int plano = 0;        // planocentro
    int niveiscentro = 0; // the plan's last level
    QDate mes;            // first day
    int calculo = 0;      // 0..4 as above
    int modelo = 0;       // 0 "MODELO 1", 1 "MODELO 2"
};

namespace sqlsefip {
QString centros();
QString funcionarios();
// One row of sums of a worker: model 1 or the lists of model 2.
QString somas(int modelo, int calculo);
QString normais();
QString grrf();
} // namespace sqlsefip

// A worker's sums; a column is empty (nullopt) when no row of its items exists.
struct SomasDoTrabalhador {
    std::optional<Money> base501, base504, base906, base908, base909, base910, base914, base913, base916, base991,
        base997;
    Money totalinss() const { return base501.value_or(Money()) + base504.value_or(Money()); }
    Money totalfgts() const { return base906.value_or(Money()) + base908.value_or(Money()); }
};
// Throws DatabaseError.
SomasDoTrabalhador somasdotrabalhador(Connection& conexao, const OpcoesDaConferencia& opcoes, int funcod,
                                      int modelo);

// The form's lists: the centres, the workers of the current centre and, with model 2, the two selections.
class ListasDaConferencia {
public:
    explicit ListasDaConferencia(Connection& conexao);
    Dataset centro;
    Dataset funcionarios;
    Dataset funnormal;
    Dataset fungrrf;
    OpcoesDaConferencia opcoes;

    void abrircentros();      // throws DatabaseError
    void abrirfuncionarios(); // of the current centre; throws DatabaseError
    void fechar();
    Connection& conexao() { return conexao_; }

private:
    Connection& conexao_;
};

// The detail lines of the centres (every centre, or only the current one), as Tffrtsefi (model 1) or
// Tffrtsef2 (model 2) print them. The centre cursor comes back where it was. Throws DatabaseError.
QList<LinhaPosicional> linhasdaconferencia(ListasDaConferencia& listas, bool centroatual);

// "   CONFERÊNCIA SEFIP (FOLHA DE PAGAMENTO)" or its model 2, with the kinds of line both print.
std::unique_ptr<Tffrtposicional> layoutdaconferencia(int modelo, Connection* conexao);
