/*
 * Turns the stored SEFIP rows into the 360-position lines of the file. lerestabelecimentosefip
 * loads an establishment's rows into maps keyed by lower-case column name, registrosdosefip walks
 * that tree and builds each line through a registro function, and gravararquivosefip writes the
 * result. The column tables in tabelas serve the whole unit: they give the position and width a
 * column is written to and the words an error uses. A value that does not fit a checked field
 * stops the whole file with a SefipError. cabecalhodosefip chooses the responsible party that
 * record 00 shows.
 */
#include "files/statutory/sefip/sefip_records.h"

#include "frame/core/ini_document.h"
#include "frame/data/dataset.h"
#include "frame/records/record_writer.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/text_routines.h"

#include <QMap>

// The comparison is strict: a competence equal to inicioFgtsDigital already gives false, as does a
// null or invalid date.
bool competenciadosefip(const QDate& competencia) {
    return competencia.isValid() && competencia < inicioFgtsDigital;
}

namespace {

// valor marks a column that is read as Money and turned into digits when written; the others are
// stored as the text the record shows and are copied.
CampoSefip campo(const char* coluna, int posicao, int largura, const char* conteudo, bool valor = false) {
    return {QString::fromLatin1(coluna), posicao, largura, QString::fromUtf8(conteudo), valor};
}

// The last three characters of a column name are its first position: r30168 starts at 168 and,
// with width 15, ends at 182, just before r30183. Name, position and width have to change
// together. Positions absent from a table, such as 214 and 235 to 264 of r10, are filled by the
// registro function. The r00, r20 and r21 tables have no column for the record type or the line
// end, so the code writes both; r10, r12, r30 and r32 store them.
const QMap<QString, QList<CampoSefip>>& tabelas() {
    static const QMap<QString, QList<CampoSefip>> t = {
        {"r00",
         {campo("r00055", 55, 1, "tipo de inscrição do responsável"),
          campo("r00056", 56, 14, "inscrição do responsável"), campo("r00070", 70, 30, "nome do responsável"),
          campo("r00100", 100, 20, "pessoa de contato"), campo("r00120", 120, 50, "endereço"),
          campo("r00170", 170, 20, "bairro"), campo("r00190", 190, 8, "CEP"),
          campo("r00198", 198, 20, "cidade"), campo("r00218", 218, 2, "UF"),
          campo("r00220", 220, 12, "telefone (DDD e número)"), campo("r00232", 232, 60, "e-mail"),
          campo("r00292", 292, 6, "competência"),
          campo("r00301", 301, 1, "indicador de recolhimento do FGTS"),
          campo("r00302", 302, 1, "modalidade do arquivo"),
          campo("r00303", 303, 8, "data de recolhimento do FGTS"),
          campo("r00311", 311, 1, "indicador de recolhimento da Previdência"),
          campo("r00312", 312, 8, "data de recolhimento da Previdência")}},
        {"r10",
         {campo("r10001", 1, 2, "tipo de registro"),
          campo("r10003", 3, 1, "tipo de inscrição"),
          campo("r10004", 4, 14, "inscrição da empresa"),
          campo("r10018", 18, 36, "zeros"),
          campo("r10054", 54, 40, "nome da empresa"),
          campo("r10094", 94, 50, "endereço"),
          campo("r10144", 144, 20, "bairro"),
          campo("r10164", 164, 8, "CEP"),
          campo("r10172", 172, 20, "cidade"),
          campo("r10192", 192, 2, "UF"),
          campo("r10194", 194, 12, "telefone (DDD e número)"),
          campo("r10206", 206, 1, "indicador de alteração de endereço"),
          campo("r10207", 207, 7, "CNAE"),
          campo("r10215", 215, 2, "alíquota RAT"),
          campo("r10217", 217, 1, "código de centralização"),
          campo("r10218", 218, 1, "Simples"),
          campo("r10219", 219, 3, "FPAS"),
          campo("r10222", 222, 4, "código de outras entidades"),
          campo("r10226", 226, 4, "código de pagamento GPS"),
          campo("r10230", 230, 5, "percentual de isenção de filantropia"),
          campo("r10265", 265, 15, "contribuição dos segurados da competência 13"),
          campo("r10280", 280, 1, "indicador de valor negativo ou positivo"),
          campo("r10281", 281, 14, "valor devido à Previdência da competência 13"),
          campo("r10295", 295, 3, "banco"),
          campo("r10298", 298, 4, "agência"),
          campo("r10302", 302, 9, "conta corrente"),
          campo("r10311", 311, 45, "zeros"),
          campo("r10356", 356, 4, "brancos"),
          campo("r10360", 360, 1, "fim de linha")}},
        {"r12",
         {campo("r12001", 1, 2, "tipo de registro"),
          campo("r12003", 3, 1, "tipo de inscrição"),
          campo("r12004", 4, 14, "inscrição da empresa"),
          campo("r12018", 18, 36, "zeros"),
          campo("r12054", 54, 15, "dedução 13º salário licença maternidade"),
          campo("r12069", 69, 15, "receita de evento desportivo/patrocínio"),
          campo("r12084", 84, 1, "indicativo de origem da receita"),
          campo("r12085", 85, 15, "comercialização da produção, pessoa física"),
          campo("r12100", 100, 15, "comercialização da produção, pessoa jurídica"),
          campo("r12115", 115, 11, "número do processo"),
          campo("r12126", 126, 4, "ano do processo"),
          campo("r12130", 130, 5, "vara/JCJ"),
          campo("r12135", 135, 6, "início do período do processo"),
          campo("r12141", 141, 6, "fim do período do processo"),
          campo("r12147", 147, 15, "compensação, valor corrigido"),
          campo("r12162", 162, 6, "início do período de compensação"),
          campo("r12168", 168, 6, "fim do período de compensação"),
          campo("r12174", 174, 15, "competências anteriores: INSS sobre a folha"),
          campo("r12189", 189, 15, "competências anteriores: outras entidades sobre a folha"),
          campo("r12204", 204, 15, "competências anteriores: INSS sobre a produção rural"),
          campo("r12219", 219, 15, "competências anteriores: outras entidades sobre a produção rural"),
          campo("r12234", 234, 15, "competências anteriores: INSS sobre evento desportivo"),
          campo("r12249", 249, 15, "parcelamento do FGTS: categorias 1, 2, 3, 5 e 6"),
          campo("r12264", 264, 15, "parcelamento do FGTS: categorias 4 e 7"),
          campo("r12279", 279, 15, "parcelamento do FGTS: valor recolhido"),
          campo("r12294", 294, 15, "valores pagos a cooperativas de trabalho"),
          campo("r12309", 309, 45, "zeros"),
          campo("r12354", 354, 6, "brancos"),
          campo("r12360", 360, 1, "fim de linha")}},
        {"r20",
         {campo("r20003", 3, 1, "tipo de inscrição da empresa"),
          campo("r20004", 4, 14, "inscrição da empresa"),
          campo("r20018", 18, 1, "tipo de inscrição do tomador"),
          campo("r20019", 19, 14, "inscrição do tomador"), campo("r20054", 54, 40, "nome do tomador"),
          campo("r20094", 94, 50, "endereço do tomador"), campo("r20144", 144, 20, "bairro do tomador"),
          campo("r20164", 164, 8, "CEP do tomador"), campo("r20172", 172, 20, "cidade do tomador"),
          campo("r20192", 192, 2, "UF do tomador"),
          campo("r20194", 194, 4, "código de pagamento GPS do tomador"),
          campo("r20243", 243, 15, "valor da retenção"), campo("r20258", 258, 15, "valor das faturas")}},
        {"r21",
         {campo("r21003", 3, 1, "tipo de inscrição da empresa"),
          campo("r21004", 4, 14, "inscrição da empresa"),
          campo("r21018", 18, 1, "tipo de inscrição do tomador"),
          campo("r21019", 19, 14, "inscrição do tomador"),
          campo("r21054", 54, 15, "compensação, valor corrigido"),
          campo("r21069", 69, 6, "início da compensação"), campo("r21075", 75, 6, "fim da compensação"),
          campo("r21081", 81, 15, "competências anteriores: INSS"),
          campo("r21096", 96, 15, "competências anteriores: outras entidades")}},
        {"r30",
         {campo("r30001", 1, 2, "tipo de registro"),
          campo("r30003", 3, 1, "tipo de inscrição da empresa"),
          campo("r30004", 4, 14, "inscrição da empresa"),
          campo("r30018", 18, 1, "tipo de inscrição do tomador"),
          campo("r30019", 19, 14, "inscrição do tomador"),
          campo("r30033", 33, 11, "PIS/PASEP"),
          campo("r30044", 44, 8, "data de admissão"),
          campo("r30052", 52, 2, "categoria"),
          campo("r30054", 54, 70, "nome do trabalhador"),
          campo("r30124", 124, 11, "matrícula"),
          campo("r30135", 135, 7, "número da CTPS"),
          campo("r30142", 142, 5, "série da CTPS"),
          campo("r30147", 147, 8, "data de opção pelo FGTS"),
          campo("r30155", 155, 8, "data de nascimento"),
          campo("r30163", 163, 5, "CBO"),
          campo("r30168", 168, 15, "remuneração sem 13º salário", true),
          campo("r30183", 183, 15, "remuneração do 13º salário", true),
          campo("r30198", 198, 2, "classe de contribuição"),
          campo("r30200", 200, 2, "ocorrência"),
          campo("r30202", 202, 15, "valor descontado do segurado", true),
          campo("r30217", 217, 15, "remuneração base de cálculo da contribuição", true),
          campo("r30232", 232, 15, "base de cálculo do 13º salário da competência do movimento", true),
          campo("r30247", 247, 15, "base de cálculo do 13º salário da GPS da competência 13", true),
          campo("r30262", 262, 98, "brancos"),
          campo("r30360", 360, 1, "fim de linha")}},
        {"r32",
         {campo("r32001", 1, 2, "tipo de registro"), campo("r32003", 3, 1, "tipo de inscrição da empresa"),
          campo("r32004", 4, 14, "inscrição da empresa"),
          campo("r32018", 18, 1, "tipo de inscrição do tomador"),
          campo("r32019", 19, 14, "inscrição do tomador"), campo("r32033", 33, 11, "PIS/PASEP"),
          campo("r32044", 44, 8, "data de admissão"), campo("r32052", 52, 2, "categoria"),
          campo("r32054", 54, 70, "nome do trabalhador"), campo("r32124", 124, 2, "código de movimentação"),
          campo("r32126", 126, 8, "data de movimentação"),
          campo("r32134", 134, 1, "indicativo de recolhimento do FGTS"), campo("r32135", 135, 225, "brancos"),
          campo("r32360", 360, 1, "fim de linha")}},
    };
    return t;
}

// The first three characters pick the table and the full name is then searched in it: "R30168"
// goes to r30 and matches r30168. An unknown name gives nullptr, to be tested unless the name is a
// known constant. The pointer stays valid because the map is static and const.
const CampoSefip* campodacoluna(const QString& coluna) {
    const QString c = coluna.toLower();
    const auto it = tabelas().constFind(c.left(3));
    if (it == tabelas().constEnd()) return nullptr;
    for (const CampoSefip& f : *it)
        if (f.coluna == c) return &f;
    return nullptr;
}

[[noreturn]] void recusar(const QString& texto) {
    throw SefipError(texto + QString::fromUtf8(": o arquivo não foi gerado."));
}

// Stored text up to its last character: a CHAR column reads back blank-filled, which the record does
// again.
QString textodalinha(const LinhaSefip& linha, const QString& coluna) {
    // A column missing from the map reads as empty text. Blanks at the start are kept.
    QString t = linha.value(coluna).toString();
    while (t.endsWith(u' '))
        t.chop(1);
    return t;
}

// Amounts may arrive as Money or as text; text that cannot be parsed counts as the default Money()
// and is not refused.
Money valordalinha(const LinhaSefip& linha, const QString& coluna) {
    const QVariant v = linha.value(coluna);
    if (v.metaType() == QMetaType::fromType<Money>()) return v.value<Money>();
    return Money::parse(v.toString()).value_or(Money());
}

QString donodalinha(const LinhaSefip& linha, const QString& tabela) {
    const QString nome = textodalinha(linha, tabela + "054").trimmed();
    return tabela == "r30" || tabela == "r32" ? QString::fromUtf8("do trabalhador ") + nome
                                              : QString::fromUtf8("de ") + nome;
}

// An amount in its positions: digits only, two implied decimals, zeros on the left.
QString valordocampo(Money v, const CampoSefip& f, const QString& dono) {
    // The result can be longer than the width, so its size is tested before it is used. Fifteen
    // positions take 13 whole digits and 2 decimals: 1234.56 becomes 000000000123456, while
    // 10,000,000,000,000.00 needs sixteen digits and is refused.
    const QString t = valorcomzeros(f.largura, v);
    if (t.size() > f.largura)
        recusar(QString::fromUtf8("O valor de %1 (campo %2) %3 (%4) não cabe nas %5 posições do campo")
                    .arg(f.conteudo, f.coluna, dono, v.format(",0.00"))
                    .arg(f.largura));
    return t;
}

// Puts the stored columns of a record table on the record, except those the writer supplies itself.
void colunas(FixedWidthRecord& r, const LinhaSefip& linha, const QString& tabela,
             const QStringList& exceto = {}) {
    const QString dono = donodalinha(linha, tabela);
    for (const CampoSefip& f : tabelas().value(tabela)) {
        // An excluded column is neither checked nor written, so the caller has to fill its
        // positions itself.
        if (exceto.contains(f.coluna)) continue;
        if (f.valor) {
            const Money v = valordalinha(linha, f.coluna);
            // The digit form has no place for a sign, so a negative amount is refused before it is
            // converted.
            if (v.isNegative())
                recusar(QString::fromUtf8("O valor de %1 (campo %2, posição %3) %4 é negativo (%5)")
                            .arg(f.conteudo, f.coluna)
                            .arg(f.posicao)
                            .arg(dono, v.format(",0.00")));
            const QString t = valordocampo(v, f, dono);
            r.text(f.posicao, f.largura, t);
            continue;
        }
        const QString t = textodalinha(linha, f.coluna);
        conferirlargura(f.coluna, t, dono);
        r.text(f.posicao, f.largura, t);
    }
}

} // namespace

const QList<CampoSefip>& camposdatabela(const QString& tabela) {
    static const QList<CampoSefip> nenhum;
    const auto it = tabelas().constFind(tabela.toLower());
    return it == tabelas().constEnd() ? nenhum : *it;
}

int larguradacoluna(const QString& coluna) {
    const CampoSefip* f = campodacoluna(coluna);
    return f ? f->largura : 0;
}

// A column the tables do not know passes without a check. The message counts both ends of the
// range: r00190 with width 8 is 190 to 197. Trailing blanks count in the size, which is why
// colunas takes them off first.
void conferirlargura(const QString& coluna, const QString& valor, const QString& dono) {
    const CampoSefip* f = campodacoluna(coluna);
    if (!f || valor.size() <= f->largura) return;
    recusar(
        QString::fromUtf8("O campo %1 (%2, posições %3 a %4) %5 tem %6 caracteres (\"%7\") e não cabe nas %8 "
                          "posições do registro")
            .arg(f->conteudo, f->coluna)
            .arg(f->posicao)
            .arg(f->posicao + f->largura - 1)
            .arg(dono)
            .arg(valor.size())
            .arg(valor)
            .arg(f->largura));
}

// The responsible party has three sources. Without respglobal it is the company's own data; with
// it, unico when that has a value; failing that, the company's data again, but with the
// establishment's type and the number typed. The file's types are 1, 2 and 3 while emptip counts
// from 0 (CNPJ, CEI, CPF), hence the + 1.
CabecalhoSefip cabecalhodosefip(bool respglobal, const std::optional<DadosResponsavel>& unico,
                                const DadosResponsavel& daempresa, int emptip, const QString& empnuf,
                                const QString& empcgcdigitado) {
    CabecalhoSefip c;
    const auto catorze = [](const QString& numero) {
        // Zeros on the left bring shorter numbers to 14 places: 12345678901 becomes
        // 00012345678901.
        const QString n = limpardocumento(numero);
        return replicar("0", 14 - int(n.size())) + n;
    };
    if (!respglobal) {
        c.responsavel = daempresa;
        const qsizetype n = limpardocumento(daempresa.emprcp).size();
        // emptip is not used here; the length of the cleaned number decides: 11 gives 3, 12 gives
        // 2 and any other length, 14 or an empty number included, gives 1.
        c.tipo = n == 11 ? 3 : n == 12 ? 2 : 1;
        c.inscricao = catorze(daempresa.emprcp);
    } else if (unico) {
        c.responsavel = *unico;
        c.tipo = unico->emptip + 1;
        c.inscricao = catorze(unico->emprcp);
    } else {
        c.responsavel = daempresa;
        c.tipo = emptip + 1;
        // Not filled to 14 places here: registro00 does it through digitos, which also refuses
        // punctuation left in the number.
        c.inscricao = empcgcdigitado.trimmed();
    }
    c.uf = c.responsavel.empufr.trimmed().isEmpty() ? empnuf : c.responsavel.empufr;
    return c;
}

namespace {
QString cortado(const QString& texto, int largura) {
    return texto.left(largura);
}

// Digits zero-filled on the left to the width; what does not fit or holds other characters refuses the
// file, naming it.
QString digitos(const QString& valor, int largura, const QString& nome) {
    const QString v = valor.trimmed();
    // An empty value passes and becomes all zeros, so a missing phone does not stop the file. "11"
    // in four places gives "0011".
    if (!v.isEmpty() && !enumerico(v))
        recusar(QString::fromUtf8("%1 (\"%2\") deve ter somente dígitos").arg(nome, v));
    if (v.size() > largura)
        recusar(QString::fromUtf8("%1 (\"%2\") tem %3 dígitos e não cabe nas %4 posições do campo")
                    .arg(nome, v)
                    .arg(v.size())
                    .arg(largura));
    return replicar("0", largura - int(v.size())) + v;
}
} // namespace

// Built field by field, because its data comes from the header struct and not from a stored row as
// in records 10 to 32. Names, street, district and city are cut at their width, while the CEP, the
// state and the e-mail must fit or the file is refused.
QString registro00(const CabecalhoSefip& c) {
    const DadosResponsavel& d = c.responsavel;
    const QString dono = QString::fromUtf8("do responsável ") + d.empras.trimmed();
    FixedWidthRecord r(360);
    r.text(1, 2, "00");
    r.text(54, 1, "1");
    r.number(55, 1, c.tipo);
    r.text(56, 14, digitos(c.inscricao, 14, QString::fromUtf8("A inscrição ") + dono));
    r.text(70, 30, cortado(d.empras, 30));
    r.text(100, 20, cortado(d.empctc, 20));
    r.text(120, 50, cortado(d.empere + " " + d.empnre, 50));
    r.text(170, 20, cortado(d.empbre, 20));
    conferirlargura("r00190", d.empcer, dono);
    r.text(190, 8, d.empcer);
    r.text(198, 20, cortado(d.empcre, 20));
    conferirlargura("r00218", c.uf, dono);
    r.text(218, 2, c.uf);
    // The area code in four places and the number in eight: a longer one would push every later field.
    r.text(
        220, 4,
        digitos(retirarpontuacao(d.empdra), 4, QString::fromUtf8("O DDD ") + dono + " (posições 220 a 223)"));
    r.text(224, 8,
           digitos(retirarpontuacao(d.empfra), 8,
                   QString::fromUtf8("O telefone ") + dono + " (posições 224 a 231)"));
    conferirlargura("r00232", d.empemr, dono);
    r.text(232, 60, d.empemr);
    r.date(292, c.competencia, "yyyyMM");
    r.number(298, 3, c.codigo);
    r.text(301, 1, "1");
    r.text(302, 1, c.modalidade == 1 ? "1" : " ");
    r.text(311, 1, "1");
    // The columns stored for the month are written over the values set above, so this loop has to
    // stay after them. Presence in domes decides, not content: a blank stored column still
    // replaces the default. The payment dates r00303 and r00312 are written only here. The six
    // names are all in the r00 table, so the pointer is not tested.
    for (const char* coluna : {"r00292", "r00301", "r00302", "r00303", "r00311", "r00312"}) {
        const QString nome = QString::fromLatin1(coluna);
        if (!c.domes.contains(nome)) continue;
        const CampoSefip* f = campodacoluna(nome);
        const QString t = textodalinha(c.domes, nome);
        conferirlargura(nome, t, dono);
        r.text(f->posicao, f->largura, t);
    }
    r.text(327, 1, "1");
    r.text(328, 14,
           digitos(c.fornecedor, 14, QString::fromUtf8("O CNPJ do fornecedor da folha de pagamento")));
    r.text(360, 1, "*");
    return r.line();
}

// Copies the r10 row and fills the two ranges its table has no column for, 214 and 235 to 264.
// r10226 is left out of the copy because it depends on the collection code: 130, 135 and 155 send
// four blanks whatever is stored, and any other code sends the stored text after the width check
// that colunas would have made.
QString registro10(const LinhaSefip& r10, int empcdf, int codigo) {
    FixedWidthRecord r(360);
    colunas(r, r10, "r10", {"r10226"});
    r.text(214, 1, empcdf == 2 ? "n" : "p");
    if (codigo == 130 || codigo == 135 || codigo == 155)
        r.text(226, 4, "    ");
    else {
        const QString gps = textodalinha(r10, "r10226");
        conferirlargura("r10226", gps, donodalinha(r10, "r10"));
        r.text(226, 4, gps);
    }
    r.text(235, 30, replicar("0", 30));
    return r.line();
}

// r12054 is the one column not taken from the row: its fifteen positions go out as zeros whatever
// the table holds.
QString registro12(const LinhaSefip& r12) {
    FixedWidthRecord r(360);
    colunas(r, r12, "r12", {"r12054"});
    r.text(54, 15, replicar("0", 15));
    return r.line();
}

QString registro20(const LinhaSefip& r20) {
    FixedWidthRecord r(360);
    r.text(1, 2, "20");
    colunas(r, r20, "r20");
    r.text(33, 21, replicar("0", 21));
    // Family allowance and the competence 13's contribution and amount due: zeros, with the sign "0".
    r.text(198, 45, replicar("0", 45));
    // The stored amounts r20243 and r20258 sit between the two runs of zeros: the first run ends
    // at 242 and this one begins at 273, right after the second amount.
    r.text(273, 45, replicar("0", 45));
    r.text(360, 1, "*");
    return r.line();
}

QString registro21(const LinhaSefip& r21) {
    FixedWidthRecord r(360);
    r.text(1, 2, "21");
    colunas(r, r21, "r21");
    r.text(33, 21, replicar("0", 21));
    r.text(111, 45, replicar("0", 45)); // FGTS instalments
    r.text(360, 1, "*");
    return r.line();
}

// Three amounts decide; a compensation period filled in without an amount does not bring the
// record. "000000000012350" counts, while fifteen zeros or a blank column do not.
bool registro21comvalor(const LinhaSefip& r21) {
    // The amounts are stored as their fifteen digits.
    for (const char* coluna : {"r21054", "r21081", "r21096"}) {
        const QString t = textodalinha(r21, QString::fromLatin1(coluna));
        if (std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit() && c != u'0'; })) return true;
    }
    return false;
}

// Without tomador, the taker's type and number, 1 + 14 positions from 18, go out blank even if the
// row holds them. registrosdosefip passes a.domes here, so the kind of file decides and not the
// collection code.
QString registro30(const LinhaSefip& r30, bool tomador) {
    FixedWidthRecord r(360);
    if (tomador) {
        colunas(r, r30, "r30");
    } else {
        colunas(r, r30, "r30", {"r30018", "r30019"});
        r.text(18, 15, espacos(15));
    }
    return r.line();
}

// Here the collection code decides: for 115, for which registrosdosefip writes no record 20,
// positions 18 to 32 are blank; for any other code the stored taker is copied.
QString registro32(const LinhaSefip& r32, int codigo) {
    FixedWidthRecord r(360);
    if (codigo == 115) {
        colunas(r, r32, "r32", {"r32018", "r32019"});
        r.text(18, 15, espacos(15));
    } else {
        colunas(r, r32, "r32");
    }
    return r.line();
}

// The closing line of the file; its nines fill positions 3 to 53.
QString registro90() {
    FixedWidthRecord r(360);
    r.text(1, 2, "90");
    r.text(3, 51, replicar("9", 51));
    r.text(360, 1, "*");
    return r.line();
}

// The order of the lines ties them together: 00 once, then for each establishment 10 and 12, for
// each taker 20, an optional 21 and the workers, each 30 followed directly by its own 32s, and 90
// last. In a month file of code 150 with one establishment, one marked taker and two marked
// workers, the first with one movement, the lines are 00, 10, 12, 20, 30, 32, 30, 90. An empty
// list of establishments gives only the 90, since the header goes out with the first one.
QStringList registrosdosefip(const ArquivoSefip& a) {
    QStringList linhas;
    bool cabecalho = false;
    for (const EstabelecimentoSefip& e : a.estabelecimentos) {
        if (!cabecalho) {
            linhas << registro00(a.cabecalho);
            cabecalho = true;
        }
        // Both go out before the marks are looked at, so an establishment keeps these lines even
        // when none of its takers is marked.
        linhas << registro10(e.r10, e.empcdf, a.cabecalho.codigo) << registro12(e.r12);
        for (const TomadorSefip& t : e.tomadores) {
            // r20son and r30son are the marks; zero or a missing column leaves the row out. An
            // unmarked taker takes its workers along, whatever their own marks.
            if (t.r20.value("r20son").toInt() == 0) continue;
            // The workers' lines are collected apart because record 20 must come before them and
            // is wanted only if at least one worker is marked.
            QStringList dotomador;
            for (const TrabalhadorSefip& w : t.trabalhadores) {
                if (w.r30.value("r30son").toInt() == 0) continue;
                dotomador << registro30(w.r30, a.domes);
                for (const LinhaSefip& m : w.movimentos)
                    dotomador << registro32(m, a.cabecalho.codigo);
            }
            // A taker without a marked worker declares nothing.
            if (dotomador.isEmpty()) continue;
            // Record 21 is tested inside this block, so it does not appear without the taker's
            // record 20.
            if (a.domes && a.cabecalho.codigo != 115) {
                linhas << registro20(t.r20);
                if (t.r21 && registro21comvalor(*t.r21)) linhas << registro21(*t.r21);
            }
            linhas << dotomador;
        }
    }
    linhas << registro90();
    return linhas;
}

namespace {
// Names are lowered because the column tables and the lookups use lower case. The whole row is
// kept, with columns no record writes, such as r20son, which registrosdosefip needs.
LinhaSefip linhadoconjunto(const Dataset& q) {
    LinhaSefip l;
    for (int i = 0; i < q.columnCount(); ++i)
        l.insert(q.columnName(i).toLower(), q.fieldAt(i).value());
    return l;
}

// Binds the keys the queries below share: establishment, month, kind of payroll and FPAS. The SQL
// has to be set first and use these parameter names; collection code, taker and worker are bound
// by the caller.
void chave(Dataset& q, int empresa, const QDate& competencia, int esp, const QString& fpa) {
    q.setParam("emp", empresa);
    q.setParam("mac", competencia);
    q.setParam("esp", esp);
    q.setParam("fpa", fpa);
}
} // namespace

// Loads one collection code of one establishment with its takers and workers, marked or not, since
// registrosdosefip applies the marks. Returns nothing when the code is not in guiafgts for these
// keys, when r10 or r12 has no row, or when no taker has a worker row.
std::optional<EstabelecimentoSefip> lerestabelecimentosefip(Connection& conexao, int empresa,
                                                            const QDate& competencia, int esp,
                                                            const QString& fpa, int codigo) {
    Dataset q(conexao);
    q.setSql("select count(*) from guiafgts where guiaemp = :emp and guiamac = :mac and guiaesp = :esp and "
             "guiafpa = :fpa and codigo = :cod");
    chave(q, empresa, competencia, esp, fpa);
    q.setParam("cod", codigo);
    q.open();
    if (q.fieldAt(0).asInteger() == 0) return std::nullopt;

    EstabelecimentoSefip e;
    for (const char* tabela : {"r10", "r12"}) {
        // The table name is joined into the SQL because it cannot be a parameter; it comes from
        // the two constants above, not from input.
        const QString t = QString::fromLatin1(tabela);
        q.setSql("select * from " + t + " where " + t + "emp = :emp and " + t + "mac = :mac and " + t +
                 "esp = :esp and " + t + "fpa = :fpa");
        chave(q, empresa, competencia, esp, fpa);
        q.open();
        if (q.isEmpty()) return std::nullopt;
        (t == "r10" ? e.r10 : e.r12) = linhadoconjunto(q);
    }
    q.setSql("select empcdf from emp where empcod = :emp");
    q.setParam("emp", empresa);
    q.open();
    e.empcdf = int(q.fieldAt(0).asInteger());

    // Separate datasets, because takers and workers are still being walked while the inner queries
    // open. Their SQL is set once; the loops only bind the keys again and reopen.
    Dataset tomadores(conexao), adicionais(conexao), trabalhadores(conexao), movimentos(conexao);
    adicionais.setSql("select * from r21 where r21emp = :emp and r21mac = :mac and r21esp = :esp and r21fpa = "
                      ":fpa and r21cgc = :cgc and r21rec = :cod");
    tomadores.setSql(
        "select * from r20 where r20emp = :emp and r20mac = :mac and r20esp = :esp and r20fpa = :fpa and "
        "r20rec = :cod order by r20003, r20004, r20018, r20019");
    chave(tomadores, empresa, competencia, esp, fpa);
    tomadores.setParam("cod", codigo);
    // Only workers with a monthly record of the competence: the record gives the admission that orders them.
    trabalhadores.sql()
        .add("select r.*, d.funadm from r30 r join dme d on d.dmeemp = r.r30emp and d.dmecod = r.r30cod and ")
        .add("d.dmemac = r.r30mac where r.r30emp = :emp and r.r30mac = :mac and r.r30esp = :esp and r.r30fpa "
             "= :fpa ")
        .add("and r.r30cgc = :cgc and r.r30rec = :cod ")
        .add("order by r.r30003, r.r30004, r.r30018, r.r30019, r.r30033, r.r30052 desc, d.funadm");
    movimentos.sql()
        .add("select * from r32 where r32emp = :emp and r32mac = :mac and r32esp = :esp and r32fpa = :fpa "
             "and ")
        .add("r32cgc = :cgc and r32rec = :cod and r32cod = :fun order by r32003, r32004, r32018, r32019, "
             "r32033");
    bool algumtrabalhador = false;
    tomadores.open();
    for (tomadores.first(); !tomadores.eof(); tomadores.next()) {
        TomadorSefip t;
        t.r20 = linhadoconjunto(tomadores);
        chave(adicionais, empresa, competencia, esp, fpa);
        adicionais.setParam("cgc", tomadores.field("r20cgc").asString());
        adicionais.setParam("cod", codigo);
        adicionais.open();
        // The additional row is optional and just the first one is used; without it t.r21 stays
        // empty and no record 21 is written.
        if (!adicionais.eof()) t.r21 = linhadoconjunto(adicionais);
        chave(trabalhadores, empresa, competencia, esp, fpa);
        trabalhadores.setParam("cgc", tomadores.field("r20cgc").asString());
        trabalhadores.setParam("cod", codigo);
        trabalhadores.open();
        for (trabalhadores.first(); !trabalhadores.eof(); trabalhadores.next()) {
            // Set by any worker row, marked or not: an establishment whose workers are all
            // unmarked is still returned.
            algumtrabalhador = true;
            TrabalhadorSefip w;
            w.r30 = linhadoconjunto(trabalhadores);
            chave(movimentos, empresa, competencia, esp, fpa);
            movimentos.setParam("cgc", tomadores.field("r20cgc").asString());
            movimentos.setParam("cod", codigo);
            // Movements are matched to the worker within the same taker and code, so a worker
            // present at two takers gets the movements of each one apart.
            movimentos.setParam("fun", trabalhadores.field("r30cod").asInteger());
            movimentos.open();
            for (movimentos.first(); !movimentos.eof(); movimentos.next())
                w.movimentos << linhadoconjunto(movimentos);
            t.trabalhadores << w;
        }
        e.tomadores << t;
    }
    if (!algumtrabalhador) return std::nullopt;
    return e;
}

// emptip and empnuf go out through the pointers, either of which may be null, because
// cabecalhodosefip takes them apart from the responsible party's data: empnuf is the state it
// falls back to when empufr is blank.
DadosResponsavel responsaveldaempresa(Connection& conexao, int empresa, int* emptip, QString* empnuf) {
    Dataset q(conexao);
    q.setSql("select empras, empctc, emprcp, empere, empnre, empbre, empcer, empcre, empufr, empdra, empfra, "
             "empemr, emptip, empnuf from emp where empcod = :emp");
    q.setParam("emp", empresa);
    q.open();
    DadosResponsavel d;
    const auto t = [&](const char* c) { return q.field(c).asString(); };
    d.empras = t("empras");
    d.empctc = t("empctc");
    d.emprcp = t("emprcp");
    d.empere = t("empere");
    d.empnre = t("empnre");
    d.empbre = t("empbre");
    d.empcer = t("empcer");
    d.empcre = t("empcre");
    d.empufr = t("empufr");
    d.empdra = t("empdra");
    d.empfra = t("empfra");
    d.empemr = t("empemr");
    if (emptip) *emptip = int(q.field("emptip").asInteger());
    if (empnuf) *empnuf = t("empnuf");
    return d;
}

// Without the entry the answer is fourteen zeros, which digitos accepts, so record 00 can still be
// built.
QString cnpjdofornecedor(const QString& arquivoIni) {
    return IniDocument(arquivoIni).text("sefip", "CnpjFornecedor", replicar("0", 14)).trimmed();
}

// The loop only adds lines; commit comes last, so an exception on the way leaves the function
// before the file is committed.
void gravararquivosefip(const QString& caminho, const QStringList& linhas) {
    RecordFile arquivo(caminho);
    for (const QString& l : linhas)
        arquivo.add(l);
    arquivo.commit();
}
