#pragma once
#include "frame/data/money.h"

#include <QDate>
#include <QString>
#include <QStringList>

class Dataset;

// The texts and captions of the vacation documents (notice, receipt, sold-days request and receipt, lost
// vacation) as the vacation workbench prepares them for the layouts of the reports.

// The document texts of the enjoyment being printed; they keep their values until the next print.
struct TextosDasFerias {
    QString fimperiodoaquisitivo;
    QString inicioperiodoaquisitivo;
    QString iniciogozo;
    QString fimgozo;       // end for the return (ferfgi)
    QString retornoferias; // ferfgi + 1
    QString pagamentoferias;
    QString nomeempresaferias;
    QString diasferias;
    int quantidadeabono = 0;
    QString fimperiodoabono;
    QString inicioperiodoabono;
    QString datasolicitacaoabono;
    QString diasabono;
};
extern TextosDasFerias textosferias;
// The texts of an enjoyment: its dates (fimgozo the end for the return), the establishment's name, the days
// text and the sold days with their period and the request's date (15 days before the period end), the
// days `diasabono` as a number of whole days.
TextosDasFerias textosdogozo(const QDate& inicioaquisitivo, const QDate& fimaquisitivo, const QDate& iniciogozo,
                             const QDate& fimgozo, const QDate& pagamento, const QString& empresa,
                             const QString& diasferias, int abono, Money diasabono);

// "05 DE MARCO DE 2018.": the day in two digits, the month name and the year.
QString dataporextenso(const QDate& data);
// The notice's date: 30 days before the enjoyment start, moved back to Friday from a weekend.
QDate datadoaviso(const QDate& iniciogozo);
// The notice's lines with their placeholder words (fperiodo, iperiodo, sferias, fferias, rferias,
// pferias): the individual or the collective wording, the blank line and, unless left out, the request of
// the work card.
QStringList linhasdoaviso(bool coletiva, bool pedircarteira);
// The lines with the placeholders replaced by the dates (dd/MM/yyyy).
QStringList substituirdatasdoaviso(QStringList linhas, const QDate& fimaquisitivo,
                                   const QDate& inicioaquisitivo, const QDate& iniciogozo,
                                   const QDate& fimferiados, const QDate& pagamento);
// "PERIODO AQUISITIVO: " + start + " A " + end, the end being the day before the enjoyment for a
// collective vacation.
QString linhaaquisitiva(const QDate& inicioaquisitivo, const QDate& fimaquisitivo, const QDate& iniciogozo,
                        bool coletiva);
// "30 dias de ferias", "25 dias de ferias e 5 dias de licenca remunerada", "12,50 dias de ferias".
QString textodosdias(Money diasferias, Money diaslicenca);
// "CTPS: " + number + "-" + series + "/" + state code.
QString carteiradetrabalho(const QString& numero, const QString& serie, int estado);

// The public-servant reference of the vacation documents, a setting of the installation kept in the
// program's ini file, section "servidorpublico": "Municipio" is the municipality code (empmun) of the
// establishments whose documents carry it, "Linha1" to "Linha4" the four lines that name the regime and
// its legal basis (regime, law, chapter, article). For the workers of category 12 or 19 and above of such
// an establishment the notice and the receipt print those lines, and the notice asks for no work card.
struct ReferenciaDoServidor {
    QString municipio;
    QStringList linhas;
    // Whether an establishment of municipality `empmun` prints the reference.
    bool valepara(const QString& empmun) const;
};
ReferenciaDoServidor lerreferenciadoservidor(const QString& arquivoIni);
// The reference read when the workbench loads its establishment.
extern ReferenciaDoServidor referenciadoservidor;
// Category 12 or 19 and above.
bool categoriadoservidor(int funcat);
// Writes the notice's lines into this connection's relafe and opens `linhas` on them.
void abrirlinhasdoaviso(Dataset& linhas, const QStringList& texto);

// What the notice, the receipt and the sold-days documents print.
struct ImpressaoDasFerias {
    QString matricula;
    QString nome;
    bool feminino = false;
    QString centro;
    QString empresa;
    QString responsavel;
    QString carteira;
    QString localedataaviso;  // empty when the place and date are not printed
    QString localedatarecibo; // with the payment date
    QString localedataabono;  // the sold days' receipt: the payment date, or the notice's on a reprint
    // Printed again from the stored calculation: the amount texts keep "R$" in capitals.
    bool reimpressao = false;
    QString linhaaquisitiva;
    QString credito; // empty for a worker not paid by bank credit
    QString linhagozo;
    QString salario;
    QString base;
    QString faltas;
    bool imprimirmedias = true;
    bool coletiva = false;
    QStringList referencialegal; // the public-servant lines under the notice and the receipt, or none
    // The sold-days documents (when quantidadeabono is above 0).
    QString para;
    QString localedatasolicitacao;
    QString baseabono;
    // The request's wording with the words iperiodo and fperiodo; empty for the individual one.
    QString textosolicitacao;
    // The rows: the notice's lines, the receipt's items, the averages, the sold days' items.
    Dataset* linhas = nullptr;
    Dataset* itens = nullptr;
    Dataset* medias = nullptr;
    Dataset* abono = nullptr;
};

// Fills the texts and captions from the workbench's current rows (dm2->funcionarios, dm2->cferias,
// dm2->fergozo, dm->empresas), writes the notice's lines into relafe and opens the datasets: `linhas` on
// relafe, `itens` on the items to print, `abono` on the sold days' items (only with sold days) and
// dm2->medias on the averages. False, with "Sem Cálculo no Período Selecionado", when the enjoyment has no
// items; false without a word when its items are of another month. Throws DatabaseError.
bool prepararimpressaodasferias(ImpressaoDasFerias& impressao, Dataset& linhas, Dataset& itens,
                                Dataset& abono, bool servidor);

// What the notice of lost vacation prints.
struct ImpressaoDaPerda {
    QString enderecado; // "SR. " or "SRA. " + name
    QString matricula;
    QString centro;
    QString empresa;
    QString responsavel;
    QString localedata;
    QString carteira;
    QString numeroctps;
    QString numeropis;
    QString funcao;
    QString admissao;
    QString periodoaquisitivo;
    QString faltas;
    Dataset* faltasdoperiodo = nullptr;
};
// The lost-vacation texts of the current rows for a notice dated `data` (dm2->faltas opened by the caller).
ImpressaoDaPerda prepararimpressaodaperda(const QDate& data);

namespace sqldocumentos {
QString limparaviso();   // "delete from relafe "
QString inserirlinha();  // :lin
QString lerlinhas();     // "select * from relafe "
QString itensdorecibo(); // :emp, :cod, :mac, :per, :ipa
QString itensdoabono();  // :emp, :cod, :mac, :per, :ipa
} // namespace sqldocumentos
