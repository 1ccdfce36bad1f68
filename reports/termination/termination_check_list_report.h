#pragma once
#include "frame/data/money.h"
#include "frame/report/report_layout.h"

#include <QDate>
#include <QList>
#include <QString>

class Dataset;

// One calculated item as the check list reads it.
struct ItemDaConferencia {
    int codigo = 0;
    QString nome, referencia;
    Money valor;
};
// One printed line: on the left (earnings) or the right (deductions and totals), at its height.
struct LinhaDaConferencia {
    bool direita = false;
    qreal topo = 0;
    QString codigo, nome, referencia, valor;
};
// The item lines of the check list in code order: the guide's deposits, fines and total (4031 to 4045,
// 5026), the 13th salary of the sickness months (4011) and the payment of the termination (5014) left
// out; items at or below zero left out; the three totals from the sums of the lines.
QList<LinhaDaConferencia> linhasdaconferencia(const QList<ItemDaConferencia>& itens);
// Boxes 25 and 26: the cause's text and its code.
QPair<QString, QString> causadaconferencia(int causa, int categoria);

// "  RESCISÃO": the check list of a calculated termination of the current worker of dm2.funcionarios:
// the normal one (kind 4 of resmcr) or the complementary one (kind 7 of resmrc).
class Tffrtcres : public ReportLayout {
public:
    Tffrtcres(const Dataset& funcionario, bool complementar);
};

// Previews the check list of the current worker of dm2.funcionarios (the hook of the termination forms).
void imprimirconferenciarescisao(bool complementar, QWidget* dono);
