#pragma once
#include "documents/admission/admission_layouts.h"
#include "documents/admission/admission_rules.h"

class Connection;

// What the layouts over the worker list read besides the list: the establishment, the kind printed and
// the competence, each worker's dependants and vouchers read on `conexao` as his page is laid out.
struct FonteDosDocumentos {
    std::shared_ptr<TableSource> linhas; // linhasdaimpressao
    TextoDoTrabalhador texto;            // the worker's filled model
    EmpresaDoDocumento empresa;
    Connection* conexao = nullptr;
    int empresaatual = 0;
    int tipo = 0;
    QDate competencia;
};

// `Tffrtdep` (kinds 2 and 3): the establishment and the worker, his dependants (for kind 2 only those
// declared for income tax; the titles only when he has any), then the model's text.
class Tffrtdep : public ReportLayout {
public:
    explicit Tffrtdep(const FonteDosDocumentos& f);
};

// `Tffrtctp` (kinds 4, 5 and 6): the establishment, the worker, his work card and position (for the
// notices the current one, for the receipt the one at admission), then the model's text.
class Tffrtctp : public ReportLayout {
public:
    explicit Tffrtctp(const FonteDosDocumentos& f);
};

// `Tffrtvtr` (kinds 8 and 9): as `Tffrtctp` with the address, then for the request (8) the vouchers of
// the competence, then the model's text.
class Tffrtvtr : public ReportLayout {
public:
    explicit Tffrtvtr(const FonteDosDocumentos& f);
};
