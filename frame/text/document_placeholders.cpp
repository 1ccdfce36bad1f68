#include "frame/text/document_placeholders.h"

#include "frame/text/rtf_document.h"

const std::vector<MarcadorDocumento>& marcadoresdocumento() {
    using D = DadosContrato;
    static const std::vector<MarcadorDocumento> tabela = {
        {"tremp", &D::nempresa},
        {"trcid", &D::ncidade},
        {"trend", &D::endereco},
        {"trcgc", &D::ncgc},
        {"trtom", &D::nomecentro},
        {"trcdc", &D::ncentroatu},
        {"treto", &D::endcentro},
        {"trcto", &D::cidcentro},
        {"trcgt", &D::cnpjcentro},
        {"trfun", &D::nfuncionario},
        {"trctp", &D::nctps},
        {"trser", &D::sctps},
        {"truct", &D::uctps},
        {"trcaratu", &D::ncargoatu},
        {"trcar", &D::ncargo},
        {"trsal", &D::smensal},
        {"trex1", &D::extenso},
        {"trtsa", &D::tsalario},
        {"trtur", &D::turno},
        {"trprz", &D::prazoexperiencia1},
        {"trpr2", &D::prazoexperiencia2},
        {"trven", &D::vctoexperiencia},
        {"trve2", &D::vctoexperiencia2},
        {"tradm", &D::dadmissao},
        {"trdia", &D::outrodia},
        {"troda", &D::outradata},
        {"*", nullptr},
        {"vseg", &D::turno},
        {"vter", &D::turno},
        {"vqua", &D::turno},
        {"vqui", &D::turno},
        {"vsex", &D::turnosex},
        {"vsab", &D::turnosab},
        {"vdom", nullptr},
        {"trmat", &D::nmat},
        {"trpis", &D::npis},
        {"trr_g", &D::nr_g},
        {"trcpf", &D::ncpf},
        {"trnct", &D::ncto},
        {"tredf", &D::endfun},
        {"trndf", &D::numerofun},
        {"trnbdf", &D::bairrofun},
        {"trcdf", &D::cidadefun},
        {"truff", &D::uffun},
        {"trcfu", &D::cepfun},
        {"trdem", &D::demfun},
        {"trmae", &D::maefun},
        {"trcbo", &D::vcbo},
        {"trtit", &D::vtit},
        {"trpai", &D::vpai},
        {"trcnc", &D::vcnc},
        {"trenc", &D::venc},
        {"trciv", &D::vciv},
        {"trddd", &D::vddd},
        {"trfon", &D::vfon},
        {"trcfg", &D::fun_cfg},
        {"trmdi", &D::vmdi},
        {"trdma", &D::vdma},
        {"trcnh", &D::vcnh},
        {"trchc", &D::vchc},
        {"trchv", &D::vchv},
        {"trcre", &D::reservista},
        {"trccr", &D::catreservista},
        {"trc_nom", &D::conjugenome},
        {"trc_nct", &D::conjugenct},
        {"trbco", &D::bancofunc},
        {"trage", &D::agenciafunc},
        {"trcco", &D::contafunc},
        {"trtcc", &D::tipocontafunc},
        {"travp", &D::textoaviso},
    };
    return tabela;
}

namespace {

// A piece of the text being filled: either still the model's own text, or a value already put in.
struct Trecho {
    QString texto;
    bool valor = false;
};

// A control word ends the model text just before a value: the value gets the blank that delimits it, so
// that a value starting with a digit or a letter is not read as part of the word.
bool terminaempalavradecontrole(const QString& t) {
    qsizetype i = t.size();
    while (i > 0 && (t[i - 1].isDigit())) --i;
    if (i > 0 && t[i - 1] == u'-') --i;
    const qsizetype fimdasletras = i;
    while (i > 0 && t[i - 1].isLetter() && t[i - 1].unicode() < 128) --i;
    if (i == fimdasletras || i == 0 || t[i - 1] != u'\\') return false;
    qsizetype barras = 0;
    for (qsizetype j = i - 1; j >= 0 && t[j] == u'\\'; --j) ++barras;
    return barras % 2 == 1;
}

// Removes the asterisks of a model text; in rich text only those of the text, never the "\\*" that marks
// an optional destination.
QString semasteriscos(const QString& t, bool rtf) {
    QString r;
    r.reserve(t.size());
    qsizetype barras = 0;
    for (QChar c : t) {
        if (c == u'*' && !(rtf && barras % 2 == 1)) {
            barras = 0;
            continue;
        }
        barras = c == u'\\' ? barras + 1 : 0;
        r += c;
    }
    return r;
}

QString preencher(const QString& texto, const DadosContrato& dados, bool rtf) {
    // The model's text as one piece, so that the replacement sees what the whole text says; each
    // placeholder, in table order, is looked for in the model's pieces only.
    std::vector<Trecho> trechos{{texto, false}};
    for (const MarcadorDocumento& m : marcadoresdocumento()) {
        const QString palavra = QString::fromLatin1(m.palavra);
        const QString valor = m.campo ? dados.*m.campo : QString();
        std::vector<Trecho> novos;
        novos.reserve(trechos.size());
        for (Trecho& t : trechos) {
            if (t.valor) {
                novos.push_back(std::move(t));
                continue;
            }
            if (palavra == u"*") {
                novos.push_back({semasteriscos(t.texto, rtf), false});
                continue;
            }
            QString modelo;
            qsizetype inicio = 0;
            qsizetype achado;
            while ((achado = t.texto.indexOf(palavra, inicio, Qt::CaseInsensitive)) >= 0) {
                modelo += QStringView(t.texto).mid(inicio, achado - inicio);
                inicio = achado + palavra.size();
                if (valor.isEmpty())
                    continue; // the model's text on both sides joins up, as a plain replacement would
                QString posto = valor;
                if (rtf) {
                    posto = QString::fromLatin1(rtfEscaped(valor));
                    if (terminaempalavradecontrole(modelo)) posto.prepend(u' ');
                }
                novos.push_back({modelo, false});
                novos.push_back({posto, true});
                modelo.clear();
            }
            modelo += QStringView(t.texto).mid(inicio);
            novos.push_back({modelo, false});
        }
        trechos = std::move(novos);
    }
    QString saida;
    for (const Trecho& t : trechos)
        saida += t.texto;
    return saida;
}

} // namespace

void preenchertexto(QStringList& linhas, const DadosContrato& dados) {
    if (linhas.isEmpty()) return;
    linhas = preencher(linhas.join(u'\n'), dados, false).split(u'\n');
}

QByteArray preenchertextortf(const QByteArray& rtf, const DadosContrato& dados) {
    return preencher(QString::fromLatin1(rtf), dados, true).toLatin1();
}
