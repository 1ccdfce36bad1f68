#pragma once
#include "reports/payslips/payslip_layouts.h"
#include "reports/payslips/receipt_options_dialog.h"

#include <QMap>

// The receipts of payments that are not an ordinary payslip: the self-employed or carrier's RPA
// (Tffrtauto), the director's pro-labore (Tffrtplab) and the casual worker's receipts with a description
// of the services (Tffrtavul, Tffrtavu2). Each sorts the worker's calculated items into its lines.

enum class ModeloDeRecibo { Autonomo, ProLabore, Avulso1, Avulso2 };
// The receipt a print command makes, if any: every model of "AUTONOMOS" and "TRANSPORTADOR", the
// directors' "RECIBO DE PRÓ-LABORE" (none in the fortnightly advance), the casual "RECIBO C/ DESCRITIVO"
// models and the other selections' "RECIBO COM DESCRITIVO DE SERVIÇOS".
std::optional<ModeloDeRecibo> modeloderecibo(int selecao, int calculo, const QString& textodomodelo);

// The lines of a receipt. Rows of one code add up (a code's second row is a second payment, never a
// correction of the first); 62 and 64 are both the self-employed's gross, 48 and 49 the pro-labore's.
struct LinhasDoRecibo {
    Money bruto;           // self-employed 62 and 64; pro-labore 48 and 49
    Money servico;         // casual 28
    Money dsr, decimo, ferias, umterco, noturno, dsrnoturno; // 1028, 11, 9, 37, 600, 1600
    Money outroscreditos;
    Money inss, impostoderenda;                   // 5001, 5002
    Money inss13salario, valetransporte, refeicao; // casual 5004, 5020, 5027
    Money outrosdebitos;
    Money liquido;                                // 9005
    // The casual receipts rename a line after the item it took ("valordsr" -> the item's name).
    QMap<QString, QString> rotulos;
};
LinhasDoRecibo linhasdorecibo(const QList<ItemDaFolha>& itens, ModeloDeRecibo modelo);

// "CAMPINAS/SP 09 DE JULHO DE 2026".
QString datalocaldorecibo(const QString& empcid, const QString& empnuf, const QDate& data);

// One day entry of the payment tables: pga (self-employed), pta (carriers), pav (casual work).
struct EntradaDoRecibo {
    QDate dia;
    QString numero, referencia, centro;
    Money quantidade, unitario, total;
};
// The worker's entries of the month in date order: pta for the carriers (`selecao` 5), pav for casual
// work (3), pga otherwise. Throws DatabaseError.
QList<EntradaDoRecibo> lerentradasdorecibo(Connection& conexao, int selecao, int empresa, const QDate& mes, int cod);
// The catalogue name of a pay item; empty when the employer has none. Throws DatabaseError.
QString nomedoitemdocatalogo(Connection& conexao, int empregador, int codigo);

// What a receipt prints besides the payslip context: the receipt options' texts and date, the month as
// the option form's field holds it, the pro-labore's contribution lines, each worker's day entries and
// the catalogue name of item 28.
struct DadosDosRecibos {
    TextosDoRecibo textos;
    QDate datapagamento;
    QString mesdigitado;
    bool correspondencia = false;
    QMap<int, QList<EntradaDoRecibo>> entradas; // by dmecod
    QString nomeservico;
};

// Tffrtauto (selections 4 and 5), Tffrtplab, Tffrtavul (also "RECIBO COM DESCRITIVO DE SERVIÇOS" of the
// other selections, titled "RECIBO DE PAGAMENTO") and Tffrtavu2.
class LayoutDeRecibo : public LayoutDoRecibo {
public:
    LayoutDeRecibo(const ContextoDoRecibo& contexto, QList<ReciboDoTrabalhador> recibos, ModeloDeRecibo modelo,
                   DadosDosRecibos dados);

protected:
    void montarlinhas(TableSource& linhas) override;
    QStringList colunasdascondicoes() const override { return {"ENTRADA", "RESUMO"}; }

private:
    bool comentradas() const;
    ModeloDeRecibo modelo_;
    DadosDosRecibos dados_;
};
