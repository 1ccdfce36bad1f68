/*
 * Runs the list and the editor that described registries share, taking the statements, checks and
 * writes from a DescribedRegistry. The list sets the shared `alteracao` flag, opens the editor,
 * then reads itself again. On its first show the editor uses that state and the list's selected
 * row to choose between loading the row and drawing a new key. Both classes keep the
 * DescribedRegistry by reference, so it must outlive them.
 */
#include "registries/auxiliary/common/described_registry.h"

#include "frame/app/main_data_module.h"
#include "frame/core/current_values.h"
#include "frame/services/messages.h"

DescribedList::DescribedList(const QString& objectName, const QString& caption, const QString& unidade,
                             const GridColumn& coluna, const DescribedRegistry& registro,
                             const Legendas& legendas, bool& alteracao, QWidget* parent)
    : RegistryList(objectName, caption, unidade, {coluna}, parent), registro_(registro),
      perguntaexclusao_(legendas.perguntaexclusao), alteracao_(alteracao) {
    lista.setKeyFields(registro.chave);
    inserir = comando("inserir", legendas.inserir, Qt::Key_Insert, [this] { inserirClick(); });
    alterar = comando("alterar", legendas.alterar, {}, [this] { alterarClick(); });
    excluir = comando("excluir", legendas.excluir, Qt::Key_Delete, [this] { excluirClick(); });
    imprimiritem = comando("imprimir", "IMPRIMIR", Qt::Key_F10, [this] { imprimirlista(); });
    localizaritem = comando("localizar", "LOCALIZAR", Qt::ALT | Qt::Key_L,
                            [this] { localizar(registro_.descricao, registro_.descricao); });
    aoabrir([this] { alterarClick(); });
}

// atualizar calls this only while the list is closed, so later refreshes keep the establishment
// bound here.
void DescribedList::prepararlista() {
    lista.setSql(registro_.sql());
    lista.setParam("emp", atual().empresaatual);
}

void DescribedList::inserirClick() {
    // Set before the editor opens, because its first show asks whether a row is being changed.
    alteracao_ = false;
    abrireditor();
    atualizar();
}

void DescribedList::alterarClick() {
    if (!temlinha()) return;
    alteracao_ = true;
    abrireditor();
    atualizar();
}

void DescribedList::excluirClick() {
    if (!temlinha()) return;
    const int codigo = int(lista.field(registro_.chave).asInteger());
    Refusals recusa;
    try {
        recusa = registro_.verificarexclusao(dm->zco, atual().empresaatual, codigo);
        // The read ends on success and on failure alike, before a dialog can keep the user
        // waiting.
        dm->zco.endRead();
    } catch (const DatabaseError& e) {
        dm->zco.endRead();
        mostrarerro(e.message(), unidade(), this);
        return;
    }
    if (!mostrarrecusas(recusa)) return;
    if (!confirmarpadraonao(atual().titulosistema, perguntaexclusao_)) return;
    // The list is read again only when the write reports success.
    if (gravarnobanco(dm->zco, unidade(), this,
                      [&] { registro_.excluir(dm->zco, atual().empresaatual, codigo); }))
        atualizar();
}

DescribedEditor::DescribedEditor(const QString& objectName, const QString& caption, const QString& unidade,
                                 const DescribedRegistry& registro, const RecordFields& campos, int porlinha,
                                 QWidget* parent)
    : RegistryEditor(objectName, caption, unidade, campos, "[F4]   Gravar", parent, porlinha),
      registro_(registro) {
    setHome(campo(registro.descricao));
}

void DescribedEditor::primeiraExibicao() {
    DescribedList* l = listaaberta();
    // A change needs the flag, an open list and a selected row; without one of them the editor
    // takes the path of a new row.
    if (alteracao() && l && l->temlinha()) {
        codigo = int(l->lista.field(registro_.chave).asInteger());
        for (const QString& c : registro_.campos)
            definir(c, l->lista.field(c).asString());
    } else {
        try {
            // The key is drawn on show, not on save, so a new row given up by the user leaves its
            // number unused.
            codigo = nextCode(dm->zco, registro_.gerador);
            dm->zco.endRead();
        } catch (const DatabaseError& e) {
            dm->zco.endRead();
            mostrarerro(e.message(), unidade(), this);
        }
    }
    campo(registro_.descricao)->setFocus();
}

void DescribedEditor::gravar() {
    // Read once, so that the values checked are the very values written. The registry's gravar
    // gets the key and these values, but not whether the row is new.
    const RecordValues digitado = valores();
    if (!mostrarrecusas(registro_.verificar(digitado))) return;
    if (gravarnobanco(dm->zco, unidade(), this,
                      [&] { registro_.gravar(dm->zco, atual().empresaatual, codigo, digitado); }))
        accept();
}
