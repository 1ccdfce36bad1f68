/*
 * Holds the fixed table of monthly registers and opens the rows of one of them in a dataset lent
 * by the caller. The code is matched against the procedures named here, so the SQL text is joined
 * only from literals of this table, while employer and month travel as parameters.
 */
#include "esocial/forms/periodic_data/periodic_register_lists.h"

#include "frame/data/dataset.h"

const QList<ListaDeCadastroPeriodico>& listasdoscadastrosperiodicos() {
    static const QList<ListaDeCadastroPeriodico> listas{
        {"evento1250", "  S-1250 - Aquisição de Produção Rural", "S1250"},
        {"evento1260", "  S-1260 - Comercialização de Produção Rural Pessoa Física", "S1260"},
        {"evento1270", "  S-1270 - Contratação de Trab. Avulsos Não Portuários", "S1270"},
        {"evento1280", "  S-1280 - Informações Complementares aos Eventos Periódicos", "S1280"},
        {"evento1300", "  S-1300 - Contribuição Sindical Patronal", "S1300"},
    };
    return listas;
}

bool abrirlistadecadastro(Dataset& eventos, const QString& codigo, int selecao, const QDate& mes) {
    static const QList<std::pair<QString, QString>> procedimentos{
        {"S1250", "esocial_listas1250"}, {"S1260", "esocial_listas1260"}, {"S1270", "esocial_listas1270"},
        {"S1280", "esocial_listas1280"}, {"S1300", "esocial_listas1300"}};
    for (const auto& [c, procedimento] : procedimentos) {
        // Nothing is touched before a match, so an unknown code leaves the dataset as it was.
        if (c != codigo) continue;
        eventos.close();
        eventos.setSql("select * from " + procedimento + " (:selecao, :meseano) ");
        eventos.setParam("selecao", selecao);
        // The month is sent as its first day: 17/03/2024 asks for 01/03/2024.
        eventos.setParam("meseano", QDate(mes.year(), mes.month(), 1));
        eventos.setDisplayFormat("valor", ",0.00");
        eventos.open();
        return true;
    }
    return false;
}
