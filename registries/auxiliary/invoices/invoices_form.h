#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class CampoData;
class CampoInteiro;
class CampoValor;
class DataGrid;
class QAction;
class QMenuBar;
class QPushButton;

// "  NOTAS FISCAIS (TOMADORES)": the invoices that the current establishment issues to the service
// takers of its cost-centre plan, with the social-security retention of each one.
class Tfnfiscal : public ModalForm {
    Q_OBJECT
public:
    explicit Tfnfiscal(QWidget* parent = nullptr);
    ~Tfnfiscal() override;

    Dataset pcc; // the takers
    DataGrid* rxdbgrid1 = nullptr;
    DataGrid* RxDBGrid2 = nullptr; // on dm->nfiscais
    CampoData* vnftdia = nullptr;
    CampoInteiro* vnftnum = nullptr;
    CampoValor* vnftval = nullptr;
    CampoValor* vnftpct = nullptr;
    CampoValor* vnftvre = nullptr;
    QPushButton* BtnColor1 = nullptr;
    QAction* outraempresa = nullptr;
    QAction* localizar = nullptr;
    QAction* excluir = nullptr;
    // The main menu "     OPÇÕES DISPONÍVEIS     ": its items show with the list that has the focus.
    QMenuBar* MainMenu1 = nullptr;
    QAction* menuoutraempresa = nullptr;
    QAction* menulocalizar = nullptr;
    QAction* menuexcluir = nullptr;

    void selecionartomadores();
    void selecionarnotas();
    // Entering "Valor Retido": the proposal replaces what it held.
    void entrarnaretencao();
    // Leaving it: a value above the base is refused (false; the focus stays).
    bool sairdaretencao();
    void gravarClick();
    void excluirClick();
    void outraempresaClick();
    // Entering the takers list: the number, base and retention emptied, 11 in the percentage.
    void entrarnostomadores();
    // The main menu's items shown: the takers' two, the invoice's deletion, or none (in an edit field).
    enum class Opcoes { Tomadores, Notas, Nenhuma };
    void mostraropcoes(Opcoes opcoes);

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
};

extern Tfnfiscal* fnfiscal;
