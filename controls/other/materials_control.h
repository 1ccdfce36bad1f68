#pragma once
#include "frame/data/money.h"
#include "frame/forms/refusal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Connection;
class Dataset;

// The materials, uniforms and protective equipment issued to each worker: the lists, the issue, its
// return and the copy of an issue to the whole centre.

namespace sqlmateriais {
// With `tipo` (a kind other than "TODOS") the kind conditions are added.
QString centros(bool tipo);      // :emp (plan), :fun_emp, :niv, :adm, [:tfu]
QString funcionarios(bool tipo); // :emp, :adm, :cta, [:tfu]
QString materiais();             // :emp, :cod
QString tabela();                // sp_tabelademat (:emp, :mac)
QString material();              // :emp, :cod, :cad: the item of the materials table
QString emitir();
QString excluir(); // :emp, :cod, :seq
QString devolver(); // :dev, :emp, :cod, :seq
QString existe();   // :emp, :cod, :mac, :mat, :cad, :dia
} // namespace sqlmateriais

// The kinds of "Seleção", position 9 "TODOS".
const QStringList& tiposdamaterial();

void abrircentrosdemateriais(Dataset& q, int plano, int empresa, int nivel, int selecao, const QDate& competencia);
void abrirfuncionariosdemateriais(Dataset& q, int empresa, int selecao, const QDate& competencia, const QString& pcccta);
void abrirmateriais(Dataset& q, int empresa, int funcod);

// An item issued to a worker.
struct MaterialEmitido {
    int funcod = 0;
    QString funnom;
    int matcod = 0, matcad = 0;
    QString matnom, matnca, matesp, matmod, matref;
    int matnum = 0;
    Money matqtd, matuni;
    QDate fmudia; // invalid: today
};
// The item of the materials table of (group, item) as the picker presents it; false when there is none.
bool lermaterial(Connection& c, int empresa, const QDate& competencia, int matcod, int matcad, MaterialEmitido& m);
// The checks: an item chosen, a quantity above 0.
Refusals verificaremissao(const MaterialEmitido& m);
// Inside the caller's write; an empty delivery date is written as `hoje`.
void emitirmaterial(Connection& c, int empresa, const QDate& competencia, const MaterialEmitido& m, const QDate& hoje);
void excluiremissao(Connection& c, int empresa, int funcod, int seq);
// An invalid date clears the return.
void devolvermaterial(Connection& c, int empresa, int funcod, int seq, const QDate& devolucao);
// The issue `fonte` given to every worker of `funcionarios` who has none of the same item in the
// competence with the same delivery date; all in the caller's one write. Returns how many were added.
int inserirparatodos(Connection& c, int empresa, const QDate& competencia, Dataset& funcionarios,
                     const MaterialEmitido& fonte);
// The issue of the current row of an issued-items list.
MaterialEmitido emissaodalinha(const Dataset& materiais);

// The printed models. Per worker with issued items (a worker without any prints no block): his data and
// his items as the issued-items list holds them.
struct ItemDosMateriais {
    QDate fmudia, matdev;
    QString matnom, matnca;
    Money matqtd, matuni, mattot;
    int matsit = 0; // 0 with the worker
};
struct TrabalhadorDosMateriais {
    QString funnom, funcpf, functp, funser, funcao;
    int funufc = 0;
    QList<ItemDosMateriais> itens;
};
enum class ModeloDosMateriais { Modelo1 = 1, Modelo2 = 2, Modelo3 = 3 };
// Walks the workers (all, or only the current one), having each one's items read again (`abrirmateriais`).
QList<TrabalhadorDosMateriais> montarrelatoriomateriais(Dataset& funcionarios, Dataset& materiais,
                                                        const std::function<void()>& abrirmateriais, bool selecionado);
// "123.456.789-01"; an empty CPF stays empty.
QString cpfdotermo(const QString& cpf);
// "<city>/<UF> 05 DE MARCO DE 2018".
QString localedata(const QString& cidade, const QString& uf, const QDate& data);
// "Normal" for 0, "Devolvido" otherwise.
QString situacaodomaterial(int matsit);
