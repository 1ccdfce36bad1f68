#pragma once
#include <QString>
#include <QStringList>

#include <vector>

// One column of the search grid: the dataset column, its title and its width in pixels.
struct ColunaPesquisa {
    QString campo;
    QString titulo;
    int largura = 0;
};

// What a registry keyword sets on the search dialog. The statements name the program's current
// values as parameters, which pesquisacadastro binds:
//   :empresa     current establishment (empresaatual)
//   :empregador  current employer (empregadoratual)
//   :plano       cost-centre plan of the establishment (planocentro)
//   :niveis      levels of its cost-centre mask (niveiscentro)
//   :codigo      selected code (codigoselecionado)
//   :competencia current competence (competenciaatual)
struct PalavraChaveCadastro {
    QString palavra;
    QString caption;
    QString focus;
    std::vector<ColunaPesquisa> colunas;
    QString sql;
    QStringList lidas; // the columns that the look-ups read back from the chosen row
    QStringList camposMascara = {};
    QString mascara = {};
    QStringList ordemSelecionada = {};
    QStringList ordemPadrao = {};
};

// The fifty registry keywords, in the order of the registry search.
const std::vector<PalavraChaveCadastro>& palavrasChaveCadastro();

// The keyword's set-up, or nullptr for an unknown keyword.
const PalavraChaveCadastro* palavraChaveCadastro(const QString& palavra);
