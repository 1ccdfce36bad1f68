#pragma once
// The lists of the monthly registers that the periodic events list offers beside the remuneration and
// payments: S-1250 (acquisition of rural production), S-1260 (commercialisation by a natural person),
// S-1270 (non-port casual workers), S-1280 (complementary information) and S-1300 (the employer's union
// contribution), each the selectable procedure of db/sql/esocial/020_periodic_registers.sql. A list form
// adds one group button per entry, whose action opens the list of its code.
#include <QDate>
#include <QList>
#include <QString>

class Dataset;

struct ListaDeCadastroPeriodico {
    const char* botao;
    const char* legenda;
    const char* codigo; // "S1250" ...
};
const QList<ListaDeCadastroPeriodico>& listasdoscadastrosperiodicos();

// The rows of one code for an employer (0 every employer) and month, in the dataset of the list form; an
// unknown code opens nothing and gives false.
bool abrirlistadecadastro(Dataset& eventos, const QString& codigo, int selecao, const QDate& mes);
