#pragma once
#include "files/benefits/transport_cards.h"
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "frame/forms/option_form.h"

#include <QHash>

class DataGrid;
class QAction;

// The transport card forms, twins: the centres of the level with workers that get vouchers, the
// workers of the centre under the cursor as the database's procedure gives them, their marks and
// quantities (URBS) or values (Metrocard) changed in memory. Nothing is stored.
class FormularioDeTransporte : public ModalForm {
    Q_OBJECT
public:
    FormularioDeTransporte(const QString& nome, const QString& legenda, bool metrocard, QWidget* parent);

    const bool metrocard;
    OptionForm opcoes;
    Dataset centros;
    Dataset funcionarios;
    DataGrid* gradecentros = nullptr;
    DataGrid* gradefuncionarios = nullptr;
    QHash<int, LinhaTransporte> linhas; // by worker code, from the load on
    int centrofiltrado = 0;
    bool alteroudados = false;
    QAction* marcar = nullptr;
    QAction* desmarcar = nullptr;
    QAction* marcartodos = nullptr;
    QAction* desmarcartodos = nullptr;
    QAction* trocarquantidade = nullptr;
    QAction* inverter = nullptr;
    QAction* gerarcredito = nullptr;
    QAction* gerarcadastro = nullptr;
    QAction* importarquantidade = nullptr; // URBS only
    // The form's main menu "     OPÇÕES DISPONÍVEIS     ", its items enabled by the list that has the focus.
    QList<QAction*> menuprincipal;

    // Loads the centres and the procedure's rows (entering the centre list while closed, each inversion).
    void abrirtabelas();
    void fechartabelas();
    // The marking items: `valor` "SIM" or "NÃO", of the worker under the cursor or of every worker shown.
    void marcacao(const QString& valor, bool todos);
    // F4: the quantity (URBS) or the value (Metrocard) of the worker under the cursor.
    void trocarquantidadeClick();
    // F5: the level between the deepest and 1, loaded again.
    void inverterClick();
    // F9 (URBS): the quantities of the transport-voucher control of the month, as the procedure reads them.
    void importarquantidadeClick();
    void gerarcreditoClick();
    void gerarcadastroClick();
    std::function<QString(const QString& proposta)> escolherpasta;

protected:
    void primeiraExibicao() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString unidade() const;
    void mostrarcentro();
    // The main menu's items for the list entered (nullptr: neither list).
    void habilitar(QWidget* lista);
    void voltar();
};

// "  GERAÇÃO DE ARQUIVO TRANSPORTE (URBS)".
class Tfcadurbs : public FormularioDeTransporte {
    Q_OBJECT
public:
    explicit Tfcadurbs(QWidget* parent = nullptr);
};
extern Tfcadurbs* fcadurbs;

// "  GERAÇÃO DE ARQUIVO TRANSPORTE (METROCARD)".
class Tfcadvtm : public FormularioDeTransporte {
    Q_OBJECT
public:
    explicit Tfcadvtm(QWidget* parent = nullptr);
};
extern Tfcadvtm* fcadvtm;

