#pragma once
#include "documents/admission/admission_layouts.h"
#include "documents/admission/admission_rules.h"

#include <QImage>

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

// The establishment's kind and the date of the NIS forms.
struct DadosDoNis {
    int emptip = 0;
    QString cidade; // the document variable ncidade
    QDate data;     // outrodia
    QImage logo;    // "c.bmp" of the program folder, when there is one
};

// `Tffrtpis` (kinds 10 and 11), "DCN - Documento de Cadastramento do NIS": the employer block, then for
// each worker without PIS the numbered blocks 04 to 27 and the place and signature.
class Tffrtpis : public ReportLayout {
public:
    Tffrtpis(std::shared_ptr<TableSource> linhas, const EmpresaDoDocumento& empresa, const DadosDoNis& nis);
};

// `Tffrtadt` (kind 15), "ATUALIZAÇÃO DE DADOS CADASTRAIS DO FUNCIONÁRIO": the framed data block, the
// dependants and the worker's declaration; `turno` gives each worker's weekday schedule text.
class Tffrtadt : public ReportLayout {
public:
    Tffrtadt(const FonteDosDocumentos& f, std::function<QString(int linha)> turno);
};

// `Tffrtfsf` (kind 18), "   FICHA DE SALÁRIO FAMÍLIA": the children under 14 at the admission.
class Tffrtfsf : public ReportLayout {
public:
    Tffrtfsf(const FonteDosDocumentos& f, const QString& empbai, const QString& empcep);
};

// `Tffrtvac` (kind 19), "ATESTADOS DE VACINAÇÃO": the blank vaccination grid for each worker.
class Tffrtvac : public ReportLayout {
public:
    explicit Tffrtvac(const FonteDosDocumentos& f);
};

// The texts of the NIS form.
QString tipodoempregadornis(int emptip);
QString sexonis(const QString& funsex);
QStringList nacionalidadenis(const QString& funnac);
QString certidaonis(const QString& funtce, const QString& fundce);
// The family-allowance record's work card: 00123456 - 00012/SP.
QString carteiradafichasalariofamilia(const QString& functp, const QString& funser, int funufc);
