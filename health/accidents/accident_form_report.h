#pragma once
#include "frame/report/report_layout.h"

#include <QHash>
#include <QMap>
#include <QString>

class Dataset;

// "  ACIDENTE DE TRABALHO": the official CAT form of one work-accident communication, on one A4 page.

// A row as the form reads it: the text of each column (lower-case name), dates as dd/MM/yyyy and the empty
// date as nothing.
using LinhaDaCat = QHash<QString, QString>;
// The current row of an open dataset.
LinhaDaCat linhaatualdacat(const Dataset& d);

// The printed value of each filled box of the form, by item ("1", "2", "2data", "3", "3inscricao", ...,
// "17", "17pagamento", ..., "46", "47", "47bairro", "47cep", "48", "49", "47fone", ..., "localedata"), from
// the communication (every column of cat with sgadsc, pcadsc and acadsc), the establishment and the worker.
QMap<QString, QString> itensdacat(const LinhaDaCat& cat, const LinhaDaCat& empresa, const LinhaDaCat& funcionario);

class Tffrtcat : public ReportLayout {
public:
    explicit Tffrtcat(const QMap<QString, QString>& itens);
    QString caption = "  COMUNICAÇÃO DE ACIDENTE DE TRABALHO (CAT)";
};
