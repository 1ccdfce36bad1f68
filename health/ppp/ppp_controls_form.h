#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"

class DataGrid;
class QAction;

// "  PERFIL PROFISSIOGRAFICO PREVIDENCIÁRIO  (CONTROLES)": the establishment's employees and teachers,
// from which the PPP forms open for the worker under the cursor (the current PPP worker).
class Tfselppp : public ModalForm {
    Q_OBJECT
public:
    explicit Tfselppp(QWidget* parent = nullptr);
    ~Tfselppp() override;

    Dataset funcionarios;
    DataGrid* grid = nullptr;
    int modo = 1; // 1 current workers, 0 dismissed
    QAction *profissiografia = nullptr, *impressao = nullptr, *monitoramento = nullptr, *exames = nullptr,
            *desligados = nullptr, *periodicos = nullptr, *responsaveis = nullptr, *insalubridade = nullptr,
            *outraempresa = nullptr, *localizar = nullptr;

    void abrirfuncionarios(int selecao);
    bool temtrabalhador() const;
    void desligadosClick();
    void periodicosClick();
    void outraempresaClick();

protected:
    void primeiraExibicao() override;

private:
    void linhamudou();
    template <class F> void abrirdotrabalhador(F*& variavel);
};
extern Tfselppp* fselppp;
