#pragma once
#include "frame/data/money.h"
#include "frame/report/report_layout.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QTextDocument;

// The work-card labels (CTPS) on the pre-cut sheets 8099F (ten labels, 2 × 5, on A4) and 8296 (nine
// square labels, 3 × 3, on a sheet of 217 × 280 mm) and boxed on blank A4 paper, two a row; the label
// text ("CONTRATO CTPS.RTF") filled for each worker on both pre-cut sheets.

// The sheet walk of every label model: the selected rows in their order, each one that `presente` finds
// taking the next position; the first sheet from `inicio` (0 is its first position), every later sheet
// from its first. A row not found takes no position. A start beyond the sheet is taken as its first
// position. Each sheet: per position the selected row printed there, or -1.
QList<QVector<int>> percorrerfolhas(int selecionados, const std::function<bool(int)>& presente, int inicio,
                                    int porfolha);

enum class ModeloCtps { Etiqueta8099F, Etiqueta8296, FormularioBranco, Texto8099F, Texto8296 };

// The establishment as the labels print it.
struct EmpresaDaEtiqueta {
    QString empnom, empcgm, empend, empnum, empbai, empcep, empcid, empnuf, emprsp;
};

// A selected worker with his admission values.
struct TrabalhadorDaEtiqueta {
    QString funcod, funnom, funmat, funcao, funcbo;
    QDate funadm;
    int funpag = 0; // 0 monthly, otherwise by the hour
    Money funsal;
    int funcom = 0; // 1: variable pay besides
    // The text models: the label text filled with this worker's document variables.
    std::shared_ptr<QTextDocument> texto;
};

// The label text of an establishment's text labels: "CONTRATO CTPS.RTF" in its models' folder.
QString arquivodotextodaetiqueta(int empresa);
// The text a first opening shows when neither the file nor a standard text exists: the experience terms
// by the words the document fill replaces (trprz, trpr2).
QString textopadraodaetiqueta();

// "  2.500,00 - (MENSAL)", "   12,3456 - (P/HORA)": width 10 with thousands separators.
QString salariodaetiqueta(Money funsal, int funpag);
// "10 DE FEVEREIRO DE 2025".
QString admissaodaetiqueta(const QDate& funadm);
// The address: with the number "RUA X, 10 CENTRO" (8296: "RUA X, 10"), without "RUA X CENTRO" ("RUA X").
QString enderecodaetiqueta(const EmpresaDaEtiqueta& e, ModeloCtps modelo);
// "80010-100".
QString cepdaetiqueta(const QString& empcep);
// The registration number or, when empty, the code.
QString numerodaetiqueta(const TrabalhadorDaEtiqueta& t);
// The two lines of the salary in words, by each model's rule.
QPair<QString, QString> extensodaetiqueta(ModeloCtps modelo, Money funsal, bool variaveis);

// The sheets of a print: per sheet, per position, the label (none: the position stays blank).
using FolhaDeEtiquetas = QVector<std::optional<TrabalhadorDaEtiqueta>>;

// The three data-label layouts: one band per sheet (per row of two on the blank form).
class LayoutDeEtiquetasCtps : public ReportLayout {
public:
    LayoutDeEtiquetasCtps(ModeloCtps modelo, const EmpresaDaEtiqueta& empresa,
                          const QList<FolhaDeEtiquetas>& folhas, int margemesquerda, bool responsavel);
    QString caption = "  ETIQUETA CTPS";
    // Each position's top-left corner in the band, with the margin applied.
    QList<QPointF> posicoes;
    static int porfolha(ModeloCtps modelo);
};

class Tffrtetct : public LayoutDeEtiquetasCtps { // "ETIQ. MODELO 8099F"
public:
    Tffrtetct(const EmpresaDaEtiqueta& e, const QList<FolhaDeEtiquetas>& f, int margem, bool responsavel)
        : LayoutDeEtiquetasCtps(ModeloCtps::Etiqueta8099F, e, f, margem, responsavel) {}
};
class Tffrtetc2 : public LayoutDeEtiquetasCtps { // "ETIQ. MODELO 8296"
public:
    Tffrtetc2(const EmpresaDaEtiqueta& e, const QList<FolhaDeEtiquetas>& f, int margem, bool responsavel)
        : LayoutDeEtiquetasCtps(ModeloCtps::Etiqueta8296, e, f, margem, responsavel) {}
};
class Tffrtctp2 : public LayoutDeEtiquetasCtps { // "TEXTO MOD. 8099F"
public:
    Tffrtctp2(const EmpresaDaEtiqueta& e, const QList<FolhaDeEtiquetas>& f, int margem, bool responsavel)
        : LayoutDeEtiquetasCtps(ModeloCtps::Texto8099F, e, f, margem, responsavel) {}
};
class Tffrtetc3 : public LayoutDeEtiquetasCtps { // "TEXTO MOD. 8296"
public:
    Tffrtetc3(const EmpresaDaEtiqueta& e, const QList<FolhaDeEtiquetas>& f, int margem, bool responsavel)
        : LayoutDeEtiquetasCtps(ModeloCtps::Texto8296, e, f, margem, responsavel) {}
};
class Tffrtctps : public LayoutDeEtiquetasCtps { // "ET. FORM. BRANCO"
public:
    Tffrtctps(const EmpresaDaEtiqueta& e, const QList<FolhaDeEtiquetas>& f, int margem, bool responsavel)
        : LayoutDeEtiquetasCtps(ModeloCtps::FormularioBranco, e, f, margem, responsavel) {}
};
