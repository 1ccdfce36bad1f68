#pragma once
#include "frame/forms/modal_form.h"
#include "frame/report/fortes_report.h"

#include <QDate>

class DataGrid;
class Dataset;

// Set while the averages layout prints every listed worker (it reloads dm2->medias for each one).
extern bool mediastodos;

// The kind of average (funesp) a print of every worker reads: in a December competence 2 for kinds 1 and 6,
// in any other month 2 for kinds 1, 5 and 6; otherwise 1.
int especiedamedia(int tipodecalculo, const QDate& competencia);
// Opens `medias` on the averages of the worker: at his termination month (resmcr) in kinds 4 and 7, else
// at the competence.
void abrirmediasdofuncionario(Dataset& medias, int empresa, int funcionario, const QDate& resmcr, int tipodecalculo,
                              const QDate& competencia);

// "  MÉDIAS": the composition of the averages of the current worker of dm2->funcionarios (the rows open in
// dm2->medias), or of every listed worker with averages while mediastodos is set, one worker per page.
class Tffrtmed : public Tffortes {
public:
    Tffrtmed();
    void beforePrint() override;
    void afterPrint() override;
};

// "  COMPOSIÇÃO DE MÉDIAS": the averages rows of one worker (dm2->medias, opened by the caller) and their
// print.
class Tfcompmed : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcompmed(QWidget* parent = nullptr);
    ~Tfcompmed() override;
    DataGrid* grade = nullptr;
    void imprimirClick();
};
extern Tfcompmed* fcompmed;

// The month text of the layout: the trimmed month name of the competence, "/" and its year.
QString mesdasmedias(const QDate& competencia);
// Previews the averages of every listed worker (dm2->funcionarios from its first row), then closes dm2->medias.
void imprimirmediastodos(QWidget* dono);
