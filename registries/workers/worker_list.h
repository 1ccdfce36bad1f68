#pragma once
#include "registries/auxiliary/common/registry_list.h"
#include "registries/workers/workers.h"

#include <QColor>

class QAction;

// "   CADASTRO DE TRABALHADORES" (caption by kind): the workers of the current establishment of the kind
// the menu chose (tipotrabalhador), or its dismissed workers (F2). Opens the registry form for a new or
// the selected worker, deletes a worker logically, marks a worker for the rectification of his eSocial
// admission and shows its send protocol. The sub-registers of the worker wait for their forms: their
// commands stand disabled.
class Tfseltrab : public RegistryList {
    Q_OBJECT
public:
    explicit Tfseltrab(QWidget* parent = nullptr);
    ~Tfseltrab() override;

    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* inverter = nullptr;
    QAction* protocolo = nullptr;
    QAction* retificar = nullptr;
    QAction* localizarfun = nullptr;
    // The sub-registers, in the menu's order (disabled until their forms exist).
    QList<QAction*> subcadastros;

    ListaDeTrabalhadores listaatual() const { return lista_; }

    void inserirClick();
    void alterarClick();
    void excluirClick();
    void inverterClick();
    void protocoloClick();
    void retificarClick();

    // Opens the active (0) or dismissed (1) list again.
    void abrirfuncionarios(ListaDeTrabalhadores lista);

    // Enables the sub-register command `nome` to open its form for the selected worker: an empty list
    // says "É Necessário Efetuar Cadastros"; with `perguntadesligamento` a worker in termination is
    // asked the leaving question first. codigoselecionado is the worker's code when `abrir` runs.
    void ligarsubcadastro(const QString& nome, bool perguntadesligamento, std::function<void()> abrir);

protected:
    void prepararlista() override;
    void primeiraExibicao() override;

private:
    int campo(const char* nome) const;

    ListaDeTrabalhadores lista_ = ListaDeTrabalhadores::Ativos;
};

extern Tfseltrab* fseltrab;

// The font colour of a row of the list: red for a worker in termination or dismissed, else navy.
QColor cordalinha(const Dataset& lista, int linha);
