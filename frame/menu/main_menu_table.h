#pragma once
#include "frame/core/current_values.h"

#include <QString>

#include <vector>

// The main menu as data: one row per item, in menu order. The item's name is also its permission
// object in `usuariofol`; the builder (main_menu.h) makes the menu bar from these rows and one
// handler runs any of them.

// What an item does when chosen.
enum class AcaoDoItem {
    Submenu,      // holds other items
    Modulo,       // opens the module registered under the item's name (module_registry.h)
    Calculadora,  // starts the desktop calculator
    BlocoDeNotas, // starts the desktop text editor
    Manual,       // opens the user manual
    Sair,         // closes the main window
};

// What a handler does beyond setting values, guarding and opening its module.
enum class RegraDoItem {
    Nenhuma,
    RecarregarEmpresa,     // afterwards, guard passed or not: carregarempresa and definircontexto
    SeparadorDecimalPonto, // the decimal separator is "." while the module runs
    ExigeTabelaPlr,        // after the guard: a `tabplr` row of the establishment and competence
    ExigeLeiauteContabil,  // before the guard: an export layout, or the switches that dispense it
    ExigeEmpregador,       // no guard: a current employer
    AvisarCadastros,       // a refusing guard is followed by a second message
    ModeloDoMenu,          // afterwards: the user's menu model shows the bar, the tree or both
};

// A current value the handler sets.
enum class ValorDoItem {
    TipoDeCalculo,
    ModuloChamador,
    TipoTrabalhador,
    CodigoSelecionado,
    TipoTransferencia,
    ArquivoCompetencia,
    DocumentoEditor, // cleared (the number is not used)
};

enum class MomentoDoValor {
    AntesDaGuarda,       // before the guard, so it is set even when the guard refuses
    DepoisDaGuarda,      // only when the guard passed, before the module
    AntesEDepoisDoModulo // before the module and again after it
};

struct AtribuicaoDoItem {
    ValorDoItem valor;
    int numero = 0;
    MomentoDoValor momento = MomentoDoValor::AntesDaGuarda;
};

struct ItemDoMenu {
    QString nome;
    QString pai;     // empty for a top-level entry
    QString legenda; // "&" marks the accelerator; blanks are part of it
    QString atalho;  // portable key sequence text ("F2", "Ctrl+F", "Alt+F11"); empty for none
    AcaoDoItem acao = AcaoDoItem::Modulo;
    bool guarda = false; // runs verificaracesso and opens nothing when it refuses
    std::vector<AtribuicaoDoItem> valores;
    RegraDoItem regra = RegraDoItem::Nenhuma;
    bool visivel = true;
    // Where the caption comes from once an establishment is loaded (the seniority tables).
    QString ValoresAtuais::*legendaAtual = nullptr;
};

// Every item of the main menu, in order.
const std::vector<ItemDoMenu>& itensDoMenuPrincipal();
// The row of that name; nullptr when the menu has none.
const ItemDoMenu* itemDoMenu(const QString& nome);

// Writes one value of an item into the current values.
void aplicarvalor(const AtribuicaoDoItem& atribuicao);

// The message that follows a refused guard on the two expiry items.
inline const QString mensagemCadastrosNecessarios =
    QStringLiteral("Necessário Cadastrar Empregadores, Estabelecimentos e Trabalhadores");
