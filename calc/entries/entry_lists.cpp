/*
 * Handles the list of one worker's entries in dm2->dmensal: its grid, the query that fills it, the
 * reading after a save, and the centre and month that go with it. The query must be opened for a
 * worker before it can be read again. Worker, month and kind of calculation are fixed as
 * parameters on opening, so a change of worker or month needs a new opening, not a refresh.
 */
#include "calc/entries/entry_lists.h"

#include "calc/entries/entry_month_dialog.h"
#include "calc/entries/entry_rules.h"
#include "frame/app/main_data_module.h"
#include "frame/app/second_data_module.h"
#include "frame/core/current_values.h"
#include "frame/data/data_grid.h"
#include "frame/data/database_errors.h"
#include "frame/fields/typed_fields.h"
#include "frame/services/messages.h"

#include <QLabel>
#include <QLineEdit>

DataGrid* gradedoslancamentos(QWidget* dono) {
    auto* lancamentos = new DataGrid(dono);
    lancamentos->setObjectName("lancamentos");
    lancamentos->setColumns({{"DIGPRO", "Cód", 45},
                             {"DIGNOM", "Descrição", 200},
                             {"DIGNPC", "Centro de Custos", 160},
                             {"DIGINC", "Mêses", 45},
                             {"DIGQTD", "Dias/Qtd", 70},
                             {"DIGPCT", "Perc.", 60},
                             {"DIGHRS", "Horas", 60},
                             {"DIGVAL", "Valor", 90}});
    return lancamentos;
}

void abrirlancamentosdofuncionario(const QVariant& funcionario, const QDate& mes) {
    Dataset& d = dm2->dmensal;
    d.close();
    d.setSql(sqllancamento::lancamentos());
    // The same six columns on which the save statement matches, so one row of the list stands for
    // one stored entry.
    d.setKeyFields("digemp,digcod,digmac,digesp,digpro,digpcc");
    d.setParam("emp", atual().empresaatual);
    d.setParam("cod", funcionario);
    d.setParam("mac", mes);
    d.setParam("esp", atual().tipodecalculo);
    d.open();
}

void lerlancamentosdenovo(const QString& unidade, QWidget* dono) {
    try {
        dm2->dmensal.refresh();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade, dono);
    }
}

void mostrarcentrodofuncionario(CampoInteiro* codigo, QLineEdit* nome, const QDate& mes) {
    const CentroDoLancamento centro = centrodofuncionario(dm2->funcionarios, mes);
    codigo->setValor(centro.codigo);
    nome->setText(centro.nome);
}

// False means that `mes` and the label are untouched, so the caller has nothing to reload;
// choosing the month already in use counts as no change.
bool trocarmesdigitacao(QWidget* dono, QDate& mes, QLabel* rotulo, QWidget* lista) {
    if (atual().tipodecalculo == 7) return false;
    const std::optional<QDate> escolhido = escolhermesdigitacao(dono);
    if (!escolhido) {
        lista->setFocus();
        return false;
    }
    if (*escolhido == mes) return false;
    mes = *escolhido;
    rotulo->setText(mes.toString("MM/yyyy"));
    return true;
}
