#pragma once
// "   E-SOCIAL - EVENTOS PERIÓDICOS": for the current employer and competence, one row per worker (CPF)
// with the calculations of the month that its remuneration (S-1200, S-1202) or payments (S-1210) carry
// and the net amount, and the events already sent that can be excluded.
#include "esocial/forms/event_list_form.h"
#include "frame/options/option_files.h"

#include <QDate>

// The list of one button ("evento1200", "excluirs1210" ...) for an employer (0 every employer) and a
// competence; calculo is the box "Cálculo" (not used by the lists), tipofunc the worker kind (9 every
// kind). Rows come in the order of the workers' names.
void abrireventosperiodicos(Dataset& eventos, int selecao, const QDate& meseano, const QString& botao, int calculo,
                            int tipofunc);

class Tfperiodicos : public ListaDeEventosESocial {
    Q_OBJECT
public:
    explicit Tfperiodicos(QWidget* parent = nullptr, const QString& pastaprograma = programFolder());

    // The lists of the monthly registers join the form's buttons through the base's group buttons.
    using ListaDeEventosESocial::adicionargrupo;

    QComboBox* calculo = nullptr;
    QAction* calendario = nullptr;
    QPushButton* botao(const QString& nome) const { return findChild<QPushButton*>(nome); }
    // The colour a row of the open list is drawn in: red for a remuneration without a monthly
    // calculation, green for an event sent, none (the grid's) otherwise.
    static QColor cordalinha(const Dataset& eventos, int linha);
};

extern Tfperiodicos* fperiodicos;
