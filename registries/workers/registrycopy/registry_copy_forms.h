#pragma once
#include "frame/data/dataset.h"
#include "frame/forms/modal_form.h"
#include "registries/workers/registrycopy/registry_copy.h"

#include <QMap>

class DataGrid;
class QCheckBox;
class QPushButton;

// "     CÓPIA DE CADASTROS": copies the registries checked from the origin establishment to the
// destination, replacing what the destination had. Stays open for further copies.
class Tfcopcad : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcopcad(QWidget* parent = nullptr);
    ~Tfcopcad() override;

    Dataset origem;
    Dataset destino;
    DataGrid* gridorigem = nullptr;
    DataGrid* griddestino = nullptr;
    QMap<CadastroCopiado, QCheckBox*> caixas;
    QCheckBox* todos = nullptr;
    QPushButton* importar = nullptr;

    // Whether the lists ask for origins with workers and destinations without.
    bool verificandofuncionarios() const { return verificar_; }
    QList<CadastroCopiado> marcados() const;

    // The handlers, public so that the tests act as the boxes and the button do.
    void importarClick();
    void caixaClick();
    void todosClick();

    void focar(const QString& name) override;

protected:
    void primeiraExibicao() override;

private:
    void abrirlistas();
    EstabelecimentoDaCopia linha(const Dataset& q) const;

    bool verificar_ = true;
};

extern Tfcopcad* fcopcad;

// "   CÓPIA DE CONTAS PARA EXPORTAÇÃO CONTÁBIL": copies the accounting accounts of one cost centre of
// the current establishment to another. Stays open for further copies.
class Tfcoplcp : public ModalForm {
    Q_OBJECT
public:
    explicit Tfcoplcp(QWidget* parent = nullptr);
    ~Tfcoplcp() override;

    Dataset origem;
    Dataset destino;
    DataGrid* gridorigem = nullptr;
    DataGrid* griddestino = nullptr;
    QPushButton* copiar = nullptr;

    void copiarClick();

protected:
    void primeiraExibicao() override;
};

extern Tfcoplcp* fcoplcp;
