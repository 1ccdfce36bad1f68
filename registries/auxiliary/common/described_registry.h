#pragma once
#include "registries/auxiliary/common/registry_editor.h"
#include "registries/auxiliary/common/registry_list.h"

#include <functional>

class Connection;
class QAction;

// A registry of described rows of the current establishment (occurrence types, courses): its list and
// its editor, which differ only by names, captions and statements.
struct DescribedRegistry {
    QString chave;                // the key column, numbered by `gerador` ("ococod")
    QString gerador;              // the generator of a new row's key
    QString descricao;            // the description column, the editor's first field and the find's field
    QStringList campos;           // the columns the editor loads from the selected row
    std::function<QString()> sql; // the list of the establishment (:emp)
    std::function<Refusals(const RecordValues&)> verificar;
    std::function<void(Connection&, int empresa, int codigo, const RecordValues&)> gravar;
    // The refusal of deleting a row in use, and the deletion.
    std::function<Refusals(Connection&, int empresa, int codigo)> verificarexclusao;
    std::function<void(Connection&, int empresa, int codigo)> excluir;
};

// The list: the description column and the commands "INSERIR ..." (Ins), "ALTERAR ...", "EXCLUIR ..."
// (Del), "IMPRIMIR" (F10) and "LOCALIZAR" (Alt+L); Enter and a double click change the selected row.
// The editor opens for a new row (`alteracao` false) or the selected one; a deletion is checked, asked
// with No as the default and written in one transaction.
class DescribedList : public RegistryList {
    Q_OBJECT
public:
    struct Legendas {
        QString inserir, alterar, excluir, perguntaexclusao;
    };
    DescribedList(const QString& objectName, const QString& caption, const QString& unidade,
                  const GridColumn& coluna, const DescribedRegistry& registro, const Legendas& legendas,
                  bool& alteracao, QWidget* parent);
    QAction* inserir = nullptr;
    QAction* alterar = nullptr;
    QAction* excluir = nullptr;
    QAction* imprimiritem = nullptr;
    QAction* localizaritem = nullptr;
    void inserirClick();
    void alterarClick();
    void excluirClick();

protected:
    void prepararlista() override;
    // Opens the registry's editor (through abrirmodulo).
    virtual void abrireditor() = 0;
    // The print of the list, installed by the reports when they register.
    virtual void imprimirlista() = 0;

private:
    const DescribedRegistry& registro_;
    QString perguntaexclusao_;
    bool& alteracao_;
};

// The editor of one row: a new row takes its key from the generator on show; a changed one is loaded
// from the list's selected row. A save closes it; a refusal or a failed write keeps it open.
class DescribedEditor : public RegistryEditor {
    Q_OBJECT
public:
    DescribedEditor(const QString& objectName, const QString& caption, const QString& unidade,
                    const DescribedRegistry& registro, const RecordFields& campos, int porlinha,
                    QWidget* parent);
    int codigo = 0;
    void gravar() override;

protected:
    // The list that opened the editor (null when none is open) and whether a row of it is changed.
    virtual DescribedList* listaaberta() const = 0;
    virtual bool alteracao() const = 0;
    void primeiraExibicao() override;

private:
    const DescribedRegistry& registro_;
};
