#pragma once
#include "frame/report/report_layout.h"

#include <QImage>
#include <QList>
#include <QString>

// The identification badges: models 1 and 2 two a band on the 50,8 × 101,6 mm label sheet (ten a sheet),
// model 3 four a row over the establishment's badge picture, and the sheet of bare bars for a range of
// numbers. The bars of every model are painted by the one Interleaved 2 of 5 painter.

// A chosen worker as his badge shows him.
struct TrabalhadorDoCracha {
    QString funcod, funnom, funmat, funcao, centro, funcpf;
    QImage foto; // null: no photo box
};

// The establishment on the badges.
struct EmpresaDoCracha {
    QString empnom, empcgm, empcid, empnuf;
    int emptip = 0;
    QImage cracha; // the badge picture of model 3
};

// The number the bars carry: the registration trimmed, or the worker's code when it has none.
QString valordabarra(const QString& funmat, const QString& funcod);
// "CNPJ: ", "CEI: " or "CPF: " by the kind (0, 1, 2) followed by the registration.
QString inscricaodocracha(int emptip, const QString& empcgm);
// The value padded and drawn by the painter, each element `modulo` pixels per narrow pixel, turned a
// half turn when `invertido`. A value that is not all digits gives a null picture (the badge goes without
// bars) and stays as it was.
QImage barrasdocracha(QString& valor, int modulo, bool invertido);
// The workers whose bars cannot be drawn, one message each, naming the worker: the form says them before
// the preview.
QStringList avisosdebarras(const QList<TrabalhadorDoCracha>& trabalhadores);
// The numbers of "SÓ BARRAS" from `inicio` to `final`, twelve digits each, two a band (left, right); a
// final number alone on its band has an empty right side.
QList<QStringList> faixadebarras(int inicio, int final);

// Model 1 (`Tffrtcra`): photo, name, position and centre, "Matricula: " with the value as drawn, its bars
// turned a half turn.
class Tffrtcra : public ReportLayout {
public:
    Tffrtcra(const EmpresaDoCracha& empresa, const QList<TrabalhadorDoCracha>& trabalhadores);
    QString caption = "  CRACHÁS";
    // The bands as printed: per band the badges, left then right.
    QList<QList<TrabalhadorDoCracha>> bandas;

protected:
    explicit Tffrtcra(int modelo, const EmpresaDoCracha& empresa,
                      const QList<TrabalhadorDoCracha>& trabalhadores);
};

// Model 2 (`Tffrtcra2`): the captions "Nome", "Cargo", "Setor", "Matricula" and "Cidade", the value
// written with twelve digits in bars of module 2.
class Tffrtcra2 : public Tffrtcra {
public:
    Tffrtcra2(const EmpresaDoCracha& empresa, const QList<TrabalhadorDoCracha>& trabalhadores)
        : Tffrtcra(2, empresa, trabalhadores) {}
};

// Model 3 (`Tffrtcra3`): four badges a row over the establishment's badge picture, cells 317 high.
class Tffrtcra3 : public ReportLayout {
public:
    Tffrtcra3(const EmpresaDoCracha& empresa, const QList<TrabalhadorDoCracha>& trabalhadores);
    QString caption = "  CRACHÁS";
    QList<QList<TrabalhadorDoCracha>> bandas;
};

// Bars only (`Tffrtcba`): two panels a band, each number over its bars, the "|" marks at the middle.
class Tffrtcba : public ReportLayout {
public:
    Tffrtcba(int inicio, int final);
    QString caption = "  CRACHÁS";
    QList<QStringList> bandas;
};
