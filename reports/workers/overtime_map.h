#pragma once
#include "frame/data/data_grid.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"
#include "frame/report/fortes_report.h"

#include <functional>

class QAction;

// "MAPA DE FALTAS E HORAS EXTRAS": per worker of the month the overtime, the absences, a pay item of the
// month and one of the month before, with their shares of the month's hours.

struct OpcoesDoMapa {
    QDate mes;
    int codigo = 0;         // pay item of the month, 0 none
    int codigoanterior = 0; // pay item of the month before, 0 none
    Money minimohe;         // the least overtime counted
};
// The grid's columns, the pay items' titles put in when given ("Ev. 0012", "Pctl 0012").
QList<GridColumn> colunasdomapa(const OpcoesDoMapa& o);
// Opens sp_mapahefaltas; quantities ",0.00", shares ",0.0000". Throws DatabaseError.
void abrirmapa(Dataset& linhas, const OpcoesDoMapa& o, int empresa);
// A share as the map prints it: two decimals, the thousands grouped, in ten places ("  1.234,56").
QString percentualdomapa(const QString& texto);

class Tffrtmhef : public Tffortes {
public:
    Tffrtmhef(const Dataset& linhas, const OpcoesDoMapa& o);
    QString evento1, evento2;
};

class Tfrelmhef : public ModalForm {
    Q_OBJECT
public:
    explicit Tfrelmhef(QWidget* parent = nullptr);
    ~Tfrelmhef() override;

    OptionForm barra;
    Dataset relatorio;
    DataGrid* RxDBGrid1 = nullptr;
    QAction* imprimir = nullptr;
    QAction* selecionarempresa = nullptr;
    QAction* imprimir2 = nullptr; // "     OPÇÕES DISPONÍVEIS     ", enabled while the grid has the focus
    QAction* selecionarempresa2 = nullptr;

    OpcoesDoMapa opcoes() const;
    bool RxDBGrid1Enter();
    void imprimirClick();
    std::function<void(ReportLayout& layout, QWidget* dono)> visualizar;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};
extern Tfrelmhef* frelmhef;
