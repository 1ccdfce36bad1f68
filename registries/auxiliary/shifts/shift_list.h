#pragma once
#include "frame/forms/modal_form.h"

#include <functional>

class DataGrid;
class QAction;

// "  CADASTRO DE TURNOS": the current employer's shifts of the competence (upper list, dm2->turnos) and
// the days of the selected one (lower list, dm2->jornadamensal), with the editor, the schedules, the
// manual DSR, the day dialogs and the print.
class Tfseltur : public ModalForm {
    Q_OBJECT
public:
    explicit Tfseltur(QWidget* parent = nullptr);
    ~Tfseltur() override;

    DataGrid* RXDBGrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr;
    // Shift list's menu.
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* escalanormal = nullptr;
    QAction* montarescala2 = nullptr;
    QAction* excluirperiodomontado2 = nullptr;
    QAction* excluirturno = nullptr;
    QAction* dsrmanual = nullptr;
    QAction* imprimir = nullptr;
    QAction* selecionarempresa = nullptr;
    // Day list's menu.
    QAction* trocarcondicao = nullptr;
    QAction* alterarhorario = nullptr;
    QAction* excluirperiodo = nullptr;
    QAction* excluirodia = nullptr;
    QAction* inserirdatafaltante = nullptr;
    QAction* alterardata = nullptr;
    QAction* definirhoraextra = nullptr;
    QAction* inserirperiodo = nullptr;
    QAction* excluirperiodofinal = nullptr;
    QAction* imprimir3 = nullptr;

    void inserirClick();
    void alterarClick();
    // "MONTAR ESCALA NORMAL": asks, then rebuilds the selected shift's days as a normal schedule.
    void escalanormalClick();
    void montarescala2Click();
    void excluirperiodomontadoClick();
    void excluirturnoClick();
    void dsrmanualClick();
    void excluirodiaClick();
    void selecionarempresaClick();
    // Opens a day dialog of the lower list (a modal through abrirmodulo); tests replace it.
    std::function<void(const QString& item)> abrirdialogo;
    // The print of the shift report, installed by the reports (reports/reports_menu.h).
    static std::function<void(QWidget*)> imprimirturnos;

    // Reads the shifts again (the same statement), keeping the selected one.
    void atualizar();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    int turnoselecionado() const;
    bool temdias() const;
    void semdiasmontarnormal();
};

extern Tfseltur* fseltur;
