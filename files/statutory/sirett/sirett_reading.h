#pragma once
#include <QDate>

class Connection;
class Dataset;

// The temporary-work contracts of the establishment that began in the month (opcao 0, "CONTRATOS") or whose
// extension ended in it (1, "PRORROGAÇÕES"), by worker name: every column of `dct`, the worker's, the
// client's (`pcc`) and the workplace's (`pccend`, prefixed "e") data, and the codings of the file
// (`tipocontrato`, `hipotese`, `hipoteseprorroga`, `sexo`, `deficiencia`, `tipodeficiencia`, `raca`,
// `diferente`, `simnao`).
void abrircontratosdosirett(Dataset& contratos, int emp, int plano, const QDate& mes, int opcao);

// Turns the contract's selection over (`dctson` 0 gives 1, else 0). One write.
void selecionarcontratosirett(Connection& conexao, int emp, int cod, int seq);
