#pragma once
#include "calc/monthly/calculation_control.h"
#include "frame/forms/modal_form.h"

#include <QHash>

#include <functional>

class DataGrid;
class QAction;
class QLabel;
class QMenu;

// "   CÁLCULO MENSAL " (and the captions of the advance, the 13th-salary instalments and the complementary
// termination): the establishment's workers who take part in the kind of calculation chosen in the menu,
// the calculated items of the selected one, the runs over one worker, every listed worker and every
// establishment, the entries and the deletions. Until it is shown its caption is "   LANÇAMENTOS E
// CALCULOS", which names it in the module's entry audit line.
class Tfcalculo : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcalculo(QWidget* parent = nullptr);
    ~Tfcalculo() override;

    DataGrid* lista = nullptr;
    DataGrid* itens = nullptr;
    QLabel* condicao = nullptr;
    QLabel* admissao = nullptr;
    QLabel* funcao = nullptr;
    QLabel* salario = nullptr;
    QLabel* progresso = nullptr;
    QMenu* menu = nullptr;

    // The command of that name ("calcular", "calculartodos", "excluir", ...).
    QAction* comando(const QString& nome) const { return comandos_.value(nome); }

    // The registration range and regime of the next rebuild of the list (the dialogs fill them).
    FiltrosDaLista filtros;

    void dadosiniciais();
    void abrirarquivofuncionarios();
    bool abrirarquivoempresas();
    void prepararparacalculo(int opcao);

    void calcularClick();
    void calculartodosClick();
    void calcularempresasClick();
    void digitarClick();
    void digitarloteClick();
    void excluirClick();
    void excluirtodosClick();
    void excluirdigitacaoClick();
    void trocartipoClick();
    void mesfinalClick();
    void centroClick();
    void faixamatriculasClick();
    void faixaregimeClick();
    void outraempresaClick();
    void localizarClick();
    void proventosClick();
    void cadastroClick();
    void descalcularcomplementarClick();
    void liberarcomplementarClick();
    void mediasClick(bool todos);

    // The averages print that the reports install when they register: false opens the composition of the
    // selected worker (dm2->medias open on his averages), true prints every listed worker.
    static std::function<void(bool todos, QWidget* dono)> imprimirmedias;

protected:
    void primeiraExibicao() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* novo(const QString& nome, const QString& legenda, const QKeySequence& atalho = {});
    void mostrar(const QString& nome, bool visivel, bool habilitado);
    bool temfuncionario() const;
    void funcionarioMudou();
    void empresaMudou();
    void atualizar();
    void localizarfuncionario(int codigo);
    bool executar(const std::function<void()>& escrita);

    QHash<QString, QAction*> comandos_;
    bool fecharaoexibir_ = false;
    bool empresasligadas_ = false;
};

extern Tfcalculo* fcalculo;
