/*
 * Builds the payslips' XML in memory with libxml2 and composes the name and folder it is filed
 * under. xmldorecibo opens one root element and, for each worker, writes the identification, the
 * paid items and then the bases, all through Escritor, which owns the libxml objects and turns a
 * failed call into an exception. Texts go in as UTF-8 and the writer encodes them as ISO-8859-1.
 */
#include "reports/payslips/payslip_xml_file.h"

#include "frame/routines/date_routines.h"
#include "frame/routines/text_routines.h"
#include "reports/payslips/payslip_text_file.h"

#include <libxml/encoding.h>
#include <libxml/xmlwriter.h>

#include <memory>
#include <stdexcept>

namespace {

// The calls have an order: comecar once, then abrir and fechar in matching pairs with elemento
// between them, and terminar last. After terminar the writer is gone and no other method may be
// called.
class Escritor {
public:
    Escritor() : buffer_(xmlBufferCreate()) {
        if (!buffer_) throw std::runtime_error("Memória insuficiente para gerar o arquivo XML");
        w_ = xmlNewTextWriterMemory(buffer_, 0);
        if (!w_) {
            // The destructor does not run when the constructor throws, so the buffer has to be
            // released here.
            xmlBufferFree(buffer_);
            throw std::runtime_error("Memória insuficiente para gerar o arquivo XML");
        }
    }
    ~Escritor() {
        // The writer goes before the buffer because freeing it still flushes into the buffer; it
        // is null once terminar has run.
        if (w_) xmlFreeTextWriter(w_);
        xmlBufferFree(buffer_);
    }
    // A copy would free the same two pointers a second time.
    Escritor(const Escritor&) = delete;
    Escritor& operator=(const Escritor&) = delete;

    void comecar() {
        verificar(xmlTextWriterSetIndent(w_, 1));
        verificar(xmlTextWriterSetIndentString(w_, BAD_CAST "  "));
        verificar(xmlTextWriterStartDocument(w_, "1.0", "ISO-8859-1", nullptr));
    }
    void abrir(const QString& nome) {
        verificar(xmlTextWriterStartElement(w_, BAD_CAST nome.toUtf8().constData()));
    }
    void fechar() { verificar(xmlTextWriterEndElement(w_)); }
    void elemento(const QString& nome, const QString& valor) {
        verificar(xmlTextWriterWriteElement(w_, BAD_CAST nome.toUtf8().constData(), BAD_CAST valor.toUtf8().constData()));
    }
    QByteArray terminar() {
        verificar(xmlTextWriterEndDocument(w_));
        xmlFreeTextWriter(w_); // flushes into the buffer
        // Keeps the destructor from freeing the writer again.
        w_ = nullptr;
        // The bytes are copied, so the result outlives the buffer.
        return QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer_)), xmlBufferLength(buffer_));
    }

private:
    static void verificar(int resultado) {
        if (resultado < 0) throw std::runtime_error("Não foi possível gerar o arquivo XML");
    }
    xmlBufferPtr buffer_;
    xmlTextWriterPtr w_ = nullptr;
};

QString contadoxml(const ReciboDoTrabalhador& t) {
    return t.funccc == 1 ? contadoarquivodorecibo(t).trimmed() : QString("CHEQUE-SALARIO");
}

} // namespace

// Calculation kinds count from 1 and selections from 0; a value outside its table adds nothing to
// the name. Kind 1 with selection 0 in July 2026 gives "MENSAL_FUNCIONARIOS_07_2026.XML".
QString nomedoxmldorecibo(int calculo, int selecao, const QDate& mes) {
    static const char* const calculos[] = {"MENSAL_", "QUINZENAL_", "FERIAS_", "RESCISAO_",
                                           "1PARCELA_", "2PARCELA_", "COMPLEMENTAR_"};
    static const char* const tipos[] = {"FUNCIONARIOS_", "DIRETORES_", "DOMESTICOS_", "AVULSOS_", "AUTONOMOS_",
                                        "TRANSPORTADORES_", "ESTAGIARIOS_", "PROFESSORES_", "SERVIDORES_", "TODOS_"};
    const int tipo = tipocalculorecibo(calculo);
    return QString(tipo >= 1 && tipo <= 7 ? calculos[tipo - 1] : "") +
           (selecao >= 0 && selecao <= 9 ? tipos[selecao] : "") + mes.toString("MM") + "_" + mes.toString("yyyy") +
           ".XML";
}

// Only composes the path and creates no folder. The year comes first here, as in "2026_07", the
// reverse of the file name.
QString pastadoxmldorecibo(const QString& pastaprograma, const QString& empnom, const QDate& mes) {
    QString pasta = pastaprograma;
    if (!pasta.endsWith('/')) pasta += '/';
    return pasta + "arquivos/" + nomedearquivo(empnom) + "/RECIBOS XML/" + mes.toString("yyyy") + "_" +
           mes.toString("MM");
}

// An XML name may hold no blanks and may not begin with a digit: the filter keeps ASCII letters,
// digits and the underscore, and the "grupo" prefix supplies a leading letter even if the item's
// name starts with a number or leaves nothing.
QString elementodoitem(const QString& calnom) {
    QString nome;
    for (QChar c : tiraracentos(retirarespacos(retirarpontuacao(calnom.toUpper()))))
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_')
            nome += c;
    return "grupo" + nome;
}

QString numeroxml(Money valor) {
    QString texto = valor.toSqlText();
    // "1234.50" becomes "1234,5" and "100.00" becomes "100". Without the test for a point, a plain
    // "100" would lose its own zeros.
    if (texto.contains('.')) {
        while (texto.endsWith('0'))
            texto.chop(1);
        if (texto.endsWith('.')) texto.chop(1);
    }
    return texto.replace('.', ',');
}

QByteArray xmldorecibo(const EmpresaDoRecibo& empresa, const QDate& mes, const QList<ReciboDoTrabalhador>& trabalhadores) {
    Escritor x;
    x.comecar();
    x.abrir("holerite");
    const QString mestexto = nomedomes(mes).trimmed() + "/" + mes.toString("yy");
    for (const ReciboDoTrabalhador& t : trabalhadores) {
        x.abrir("trabalhador");
        x.elemento("empresacompleto", empresa.empnom);
        x.elemento("cnpj", empresa.empcgm);
        x.elemento("departamento", t.pccnom);
        x.elemento("nomefuncionario", t.funnom);
        // A blank CPF, registration or PIS leaves its element out, whereas an invalid admission
        // date still writes the element, with no text.
        if (!t.cpffun.trimmed().isEmpty()) x.elemento("cpf", t.cpffun);
        if (!t.funmat.trimmed().isEmpty()) x.elemento("matricula", t.funmat);
        if (!t.funpis.trimmed().isEmpty()) x.elemento("pis", t.funpis);
        x.elemento("centrodecustos", t.pccnom.left(25));
        x.elemento("cargo", t.funcao);
        x.elemento("datadeadmissao", t.funadm.isValid() ? t.funadm.toString("dd/MM/yyyy") : QString());
        x.elemento("contacorrente", contadoxml(t));
        x.elemento("mesdopagamento", mestexto);
        x.elemento("salariobase", numeroxml(t.funsal));
        // Gathered while the items are written, since the bases come only after "verbaspagas" is
        // closed. `fgts` holds the base (9014 to 9016) and `fgtsdomes` the deposit (9006 to 9008);
        // these and the income-tax base add up, and 9009 keeps its last row.
        Money inss, fgts, fgtsdomes, irrf;
        x.abrir("verbaspagas");
        for (const ItemDaFolha& i : t.itens) {
            if (i.calpro <= 9002) {
                x.abrir(elementodoitem(i.calnom));
                x.elemento("codigodaverba", QString("%1").arg(i.calpro, 3, 10, QChar('0')));
                // At least three digits: 28 is written "028" and 5001 stays as it is.
                x.elemento("descricaodaverba", i.calnom);
                x.elemento("referencia", i.calref.trimmed());
                x.elemento("valorpago", numeroxml(i.calval));
                x.fechar();
            } else if (i.calpro == 9009) {
                inss = i.calval;
            } else if (i.calpro >= 9014 && i.calpro <= 9016) {
                fgts += i.calval;
            } else if (i.calpro >= 9006 && i.calpro <= 9008) {
                fgtsdomes += i.calval;
            } else if (i.calpro == 9020 || i.calpro == 9021) {
                irrf += i.calval;
            }
        }
        x.fechar();
        x.abrir("basesverbaspagas");
        x.elemento("baseinss", numeroxml(inss));
        x.elemento("basefgts", numeroxml(fgts));
        x.elemento("fgtsdomes", numeroxml(fgtsdomes));
        x.elemento("baseirrf", numeroxml(irrf));
        x.fechar();
        x.elemento("recebi", "Recebi o valor liquido constante deste recibo, com os descontos acima por mim "
                             "autorizado....../...../..... Ass......................................");
        x.fechar();
    }
    x.fechar();
    return x.terminar();
}
