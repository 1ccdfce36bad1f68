#pragma once
#include <QString>

#include <functional>

class QWidget;
class Dataset;

// What closing the establishment picker does with the highlighted pair.
struct EscolhaEstabelecimento {
    bool mudar = false; // false: the current pair stays as it is
    int empregador = 0;
    int empresa = 0;
};
// The highlighted employer (0 when the list is empty) and establishment (0 when the employer has no
// active establishment) against the current pair.
EscolhaEstabelecimento decidirescolha(int empregadorMarcado, int empresaMarcada, int empregadorAtual,
                                      int empresaAtual);

// Makes the pair current and loads it (carregarempresa). When it cannot be loaded: the message,
// then the program ends. Returns whether it was loaded.
bool aplicarescolha(const EscolhaEstabelecimento& escolha);
// After the calculation picker (Tfempcalc) closed: its highlighted `empcod` of dm->empresas becomes
// current; when it cannot be loaded, the message and the program ends. Returns whether it was loaded.
bool assumirempresaescolhida();

// The statement of the employer list of the establishment picker (registration number masked).
QString sqlEmpregadoresDoSeletor();
// The statement of the chosen employer's establishments.
QString sqlEstabelecimentosDoSeletor();

// How the program ends when a chosen establishment cannot be loaded (the application's exit by
// default); tests put their own.
void definirencerramento(std::function<void()> encerrar);
void encerrarprograma();

