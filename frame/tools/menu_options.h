#pragma once
#include "frame/forms/modal_form.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

// How the main window offers its modules, per user (`modelo` of `usuarios`): 0 the menu bar only,
// 1 the menu tree only, 2 both.
int lermodelomenu(int usuario); // throws DatabaseError
// Shows or hides the menu bar and the tree for a model; a value outside 0 and 1 shows both.
void aplicarmodelomenu(QWidget* barrademenu, QWidget* arvore, int modelo);

// "   OPÇÕES DE CORES E MENÚS DE ACESSO": the current user's choice of menu model.
class Tfmenucor : public ModalForm {
    Q_OBJECT
public:
    explicit Tfmenucor(QWidget* parent = nullptr);
    ~Tfmenucor() override;

    QButtonGroup* opcaomenus = nullptr; // ids 0, 1, 2
    QRadioButton* itens[3] = {};
    QPushButton* VktButton1 = nullptr;
    // The colour choice is not offered: both stay hidden.
    QPushButton* corbotao = nullptr;
    QLabel* rotulocor = nullptr;

    // The radio group's item index, -1 with none selected.
    int itemindex() const;
    // "Atualizar as Opções": stores the choice and closes the form.
    void atualizar();

protected:
    void primeiraExibicao() override;
};

// "Sôbre o Programa": who makes the program.
class Taboutbox : public ModalForm {
    Q_OBJECT
public:
    explicit Taboutbox(QWidget* parent = nullptr);
    QLabel* fabricante = nullptr;
};

extern Tfmenucor* fmenucor;
extern Taboutbox* aboutbox;
