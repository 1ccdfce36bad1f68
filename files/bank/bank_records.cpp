/*
 * Builds the fixed-width text files that order a bank to credit employees' pay, and saves them to
 * disk. gerararquivodocredito runs the whole path: it reads the batch number, collects the
 * employees, adds payslip or registry data for the layouts that want it, and has
 * registrosdocredito turn everything into lines before the counter moves or the file is written.
 * The writers here share one shape: a header, one or two records per employee, then trailers with
 * totals and record numbers or counts. Campos fits values to their fields, by refusal or by
 * cutting, and Registro checks each record's length, so a value that does not fit stops the job
 * before anything is saved.
 */
#include "files/bank/bank_records.h"

#include "files/bank/bank_fields.h"

#include "frame/data/connection.h"
#include "frame/data/dataset.h"
#include "frame/data/write_transaction.h"
#include "frame/records/record_writer.h"
#include "frame/routines/number_routines.h"
#include "frame/routines/state_codes.h"
#include "frame/routines/text_routines.h"

namespace {

// An agency kept without its check digit gives a blank there, keeping the record's length.
QString digitodaagencia(const QString& agencia) {
    // The digit is the fifth character and nothing else: "12345" gives "5", "1234" gives a blank.
    // Callers write the first four characters themselves and append this one.
    const QString a = agencia.trimmed();
    return a.size() >= 5 ? a.mid(4, 1) : QString(" ");
}

// The account and its check digit in 13 places: the digits before the last character, zeros on the
// left to 12, then the last character (a blank for an empty account).
QString contacomdigito(const Campos& c, const QString& conta, const QString& campo) {
    // "123456" becomes "000000012345" followed by "6". The last character is split off before the
    // punctuation is removed, so it goes to the file exactly as stored, letters included. More
    // than 12 characters before it refuse the file.
    const QString t = conta.trimmed();
    if (t.isEmpty()) return c.zeros({}, 12, campo) + " ";
    return c.zeros(retirarpontuacao(t.left(t.size() - 1)), 12, campo) + t.right(1);
}

} // namespace

// The registration kept on the bank account wins over the company's own, so an account held under
// another registration is announced with that one. Blank in both gives an empty text, which the
// writers fill with zeros.
QString EmpresaDoCredito::inscricao() const {
    const QString b = retirarpontuacao(bancgc.trimmed());
    return b.isEmpty() ? retirarpontuacao(empcgc.trimmed()) : b;
}

// Makes the same choice as inscricao, so the two must change together. With no registration on the
// account, emptip decides: 2 gives "1" and anything else "2". Otherwise the length decides: 11
// digits, a CPF, give "1" and any other length gives "2".
QString EmpresaDoCredito::tipodeinscricao() const {
    const QString b = retirarpontuacao(bancgc.trimmed());
    if (b.isEmpty()) return emptip == 2 ? "1" : "2";
    return b.size() == 11 ? "1" : "2";
}

// Joins the company row and the row of the chosen account in one value. The two lookups fail
// differently: a missing company only leaves its fields empty, while a missing account throws,
// because agency, account and agreement code all come from it.
EmpresaDoCredito empresadocredito(Connection& conexao, int empresa, const QString& banco, const QString& banc_c) {
    EmpresaDoCredito e;
    Dataset q(conexao);
    q.setSql("select empnom, emptip, empcgc, empend, empnum, empbai, empcid, empest, empcep, "
             "empnuf, empeco, empcpl, empcgm, empcg1 from emp where empcod=:emp ");
    q.setParam("emp", empresa);
    q.open();
    if (!q.eof()) {
        e.empnom = q.field("empnom").asString();
        e.emptip = int(q.field("emptip").asInteger());
        e.empcgc = q.field("empcgc").asString();
        e.empend = q.field("empend").asString();
        e.empnum = q.field("empnum").asString();
        e.empbai = q.field("empbai").asString();
        e.empcid = q.field("empcid").asString();
        e.empcep = q.field("empcep").asString();
        e.empnuf = q.field("empnuf").asString();
        e.empcpl = q.field("empcpl").asString();
        e.empcgm = q.field("empcgm").asString();
        // Finds the head office of the same company: the first eight digits of a CNPJ name the
        // company and the next four the establishment, 0001 being the head office. When no row
        // matches, cgcdamatriz stays empty and the CNAB 240 writers fall back on inscricao().
        Dataset m(conexao);
        m.setSql("select empcgc from EMP where empreg>0 and empcg1=:cg1 and empcg2= '0001' ");
        m.setParam("cg1", e.empcgc.left(8));
        m.open();
        if (!m.eof()) e.cgcdamatriz = m.field("empcgc").asString().trimmed();
    }
    Dataset c(conexao);
    c.setSql("select * from cco where ccoemp=:emp and bannum=:num and banc_c=:cta ");
    c.setParam("emp", empresa);
    c.setParam("num", banco);
    c.setParam("cta", banc_c);
    c.open();
    if (c.eof()) throw BankFileError(QString::fromUtf8("A conta corrente da empresa não foi encontrada."));
    e.bannum = c.field("bannum").asString();
    e.bannom = c.field("bannom").asString();
    e.bancmp = c.field("bancmp").asString();
    e.agenum = c.field("agenum").asString();
    e.banide = c.field("banide").asString();
    e.banc_c = c.field("banc_c").asString();
    e.bancgc = c.field("bancgc").asString();
    e.banraz = c.field("banraz").asString();
    e.banedo = c.field("banedo").asString();
    return e;
}

namespace {

// Translates the employee's account kind into the five-digit code of the detail record. An empty
// kind counts as "CC". Anything unknown is taken to be the code itself: "123" becomes "00123", and
// more than five characters refuse the file.
QString razaodoBradesco(const Campos& c, const QString& funcef) {
    const QString t = funcef.trimmed().toUpper();
    if (t.isEmpty() || t == "CC") return "07050";
    if (t == "CP") return "10510";
    if (t == "CS") return "07380";
    return c.zeros(t, 5, QString::fromUtf8("razão da conta"));
}

// Choices 0 "BRADESCO (ARQUIVO)" and 1 "BRADESCO (SECULO)": 200 columns.
QStringList bradesco200(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    const bool seculo = a.leiaute == 1;
    const EmpresaDoCredito& e = a.empresa;
    const Campos empresa(contadaempresa());
    // The two date formats change the record's arithmetic. Each date takes 8 columns instead of 6,
    // so the header's filler falls from 78 blanks to 74; both variants must still add up to 200,
    // or Registro::linha throws.
    const QString formato = seculo ? "ddMMyyyy" : "ddMMyy";
    QStringList linhas;
    linhas << (Registro(200) << "0" << "1" << "REMESSA" << "03" << "CREDITO C/C    "
                             << empresa.zeros(e.agenum.trimmed().left(4), 5, QString::fromUtf8("agência"))
                             << empresa.zeros(e.banraz, 5, QString::fromUtf8("razão da conta"))
                             << empresa.zeros(retirarpontuacao(e.banc_c.trimmed()), 8, "conta corrente") << espacos(2)
                             << empresa.zeros(retirarpontuacao(e.banide.trimmed()).left(5), 5, QString::fromUtf8("código"))
                             << Campos::cortado(e.empnom, 25) << "237" << "BRADESCO       " << data(a.remessa, formato)
                             << (seculo ? "01600" : "00000") << "BPI" << data(a.pagamento, formato) << " "
                             << (seculo ? "N" : " ") << espacos(seculo ? 74 : 78) << "000001")
                  .linha();
    // Counts records, not employees. The header carries 1 as a literal, so with three employees
    // the details are 2, 3 and 4 and the trailer is 5.
    int numero = 1;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        ++numero;
        total += f.calval;
        // The agency is cut to four characters and the account to eight before they are padded, so
        // longer values are shortened here and not refused. The amount has no such cut: 1234.56
        // becomes "0000000123456", and one that needs more than 13 digits refuses the file. The
        // two columns taken from the name in the 38-column variant come back as filler, which
        // keeps the fields after it in place.
        linhas << (Registro(200) << "1" << espacos(61)
                                 << c.zeros(f.funcag.trimmed().left(4), 5, QString::fromUtf8("agência"))
                                 << razaodoBradesco(c, f.funcef)
                                 << c.zeros(retirarpontuacao(f.funcco.trimmed()).left(8), 8, "conta corrente")
                                 << espacos(2) << Campos::cortado(f.funnom, seculo ? 38 : 40)
                                 << c.zeros(f.matricula().trimmed().left(6), 6, QString::fromUtf8("matrícula"))
                                 << c.valor(f.calval, 13, "valor") << "298" << espacos(seculo ? 8 : 6) << espacos(44)
                                 << numerocomzeros(6, 0, numero))
                      .linha();
    }
    ++numero;
    // The total has the same 13 positions as a single amount, so a payroll can be refused here
    // although each employee's value fitted.
    linhas << (Registro(200) << "9" << empresa.valor(total, 13, "total") << espacos(180) << numerocomzeros(6, 0, numero))
                  .linha();
    return linhas;
}

// Choice 2 "BRADESCO (CARTÃO SALÁRIO)": 500 columns.
QStringList bradescocartao(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    const EmpresaDoCredito& e = a.empresa;
    const Campos empresa(contadaempresa());
    const QString conta = empresa.zeros(retirarpontuacao(e.banc_c.trimmed()), 8, "conta corrente");
    QStringList linhas;
    // The batch number has five positions here and seven in the details, so this header sets the
    // limit: 100000 is refused before any employee is looked at.
    linhas << (Registro(500) << "0"
                             << empresa.zeros(retirarpontuacao(e.banide.trimmed()).left(8), 8, QString::fromUtf8("código"))
                             << "2" << empresa.zeros(e.inscricao(), 15, "CNPJ/CPF") << Campos::cortado(e.empnom, 40) << "70"
                             << "1" << empresa.zeros(QString::number(a.lote), 5, QString::fromUtf8("número do lote"))
                             << espacos(5) << data(a.remessa, "yyyyMMdd") << a.hora.toString("HHmmss") << espacos(176)
                             << empresa.zeros(e.agenum.trimmed().left(4), 5, QString::fromUtf8("agência")) << conta
                             << espacos(213) << "000001")
                  .linha();
    int numero = 1;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        ++numero;
        total += f.calval;
        // The CPF is spread over 15 positions with four zeros between its nine base digits and its
        // two check digits, where a CNPJ has its establishment number. "12345678901" becomes
        // "123456789000001", and an empty CPF ends as 15 zeros.
        const QString cpf = retirarpontuacao(f.funcpf.trimmed());
        linhas << (Registro(500) << "1" << espacos(287) << "0" << Campos::cortado(f.funnom, 26)
                                 << c.zeros(cpf.left(9) + "0000" + cpf.mid(9, 2), 15, "CPF") << espacos(34)
                                 << c.zeros(QString::number(a.lote), 7, QString::fromUtf8("número do lote"))
                                 << data(a.pagamento, "yyyyMMdd")
                                 << c.zeros(retirarpontuacao(f.funcco.trimmed()).left(7), 7, "conta corrente")
                                 << c.valor(f.calval, 15, "valor") << espacos(31) << "0000000" << espacos(55)
                                 << numerocomzeros(6, 0, numero))
                      .linha();
    }
    ++numero;
    // The record number goes in twice, after the type and in the last six columns. As this is the
    // last record, it is also the count of records: two employees give 4 in both places.
    linhas << (Registro(500) << "9" << numerocomzeros(6, 0, numero) << empresa.valor(total, 17, "total")
                             << espacos(470) << numerocomzeros(6, 0, numero))
                  .linha();
    return linhas;
}

} // namespace

// Layouts 0 and 1 fall through to the 200-column writer, which tells them apart by a.leiaute. Any
// number other than 2 or 3 ends there too, so callers must send only layouts 0 to 3.
QStringList bradesco(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    if (a.leiaute == 3) return bradescoitq(a, funcionarios);
    if (a.leiaute == 2) return bradescocartao(a, funcionarios);
    return bradesco200(a, funcionarios);
}

// Writes the 40-column file of layout 3. It has no room for names or agencies: an employee is
// identified by the first seven characters of the account alone, and an eighth is dropped without
// refusing the file. Record numbers have seven digits here, against six in the other Bradesco
// files.
QStringList bradescoitq(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    const Campos empresa(contadaempresa());
    QStringList linhas;
    linhas << (Registro(40) << "0" << "2" << empresa.zeros(a.empresa.inscricao(), 15, "CNPJ/CPF") << "70"
                            << data(a.remessa, "yyyyMMdd") << a.hora.toString("HHmmss") << "0000001")
                  .linha();
    int numero = 1;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        ++numero;
        total += f.calval;
        linhas << (Registro(40) << "1" << c.zeros(retirarpontuacao(f.funcco.trimmed()).left(7), 7, "conta")
                                << data(a.pagamento, "yyyyMMdd") << c.valor(f.calval, 17, "valor")
                                << numerocomzeros(7, 0, numero))
                      .linha();
    }
    ++numero;
    linhas << (Registro(40) << "9" << empresa.valor(total, 18, "total") << espacos(14) << numerocomzeros(7, 0, numero))
                  .linha();
    return linhas;
}

namespace {

// The banks of the CNAB 240 credit file and what sets them apart.
enum class Cnab240 { Santander, Bradesco, Brasil, Sicredi };

// Writes one file with a single batch: file header, batch header, the employees' records, batch
// trailer, file trailer. The four banks share the column positions and differ in what fills them,
// so each alternative for a field must have the same width as the others.
QStringList cnab240credito(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios, Cnab240 b) {
    const bool santander = b == Cnab240::Santander, bradesco = b == Cnab240::Bradesco, brasil = b == Cnab240::Brasil,
               sicredi = b == Cnab240::Sicredi;
    // These two banks get a second record per employee, segment B, with document and address. It
    // takes a sequence number of its own, which also changes the counts in the trailers.
    const bool segmentob = bradesco || brasil;
    const EmpresaDoCredito& e = a.empresa;
    const Campos empresa(contadaempresa());
    const QString banco = empresa.zeros(e.bannum, 3, "banco");
    const QString compensacao =
        bradesco ? QString("000") : empresa.zeros(e.bancmp, 3, QString::fromUtf8("código de compensação"));
    // Except for Sicredi, the head office's registration, when one was found, replaces even the
    // one kept on the account. cnab240salario is stricter and does this only when the account has
    // none.
    const QString inscricao = !sicredi && !e.cgcdamatriz.isEmpty() ? e.cgcdamatriz : e.inscricao();
    const QString banide = retirarpontuacao(e.banide.trimmed());
    // Each branch fills the same 20 columns in its own way. Layout 23 sends the code as stored,
    // left-aligned. Layout 22 builds it from bank, agency, "00" and code: 123, 4567 and 1234567890
    // give "01234567001234567890", with blanks on the left if shorter. Sicredi adds up as 9 + 4 +
    // 7.
    QString convenio;
    if (santander && a.leiaute == 23)
        convenio = empresa.brancos(e.banide.trimmed(), 20, QString::fromUtf8("convênio"));
    else if (santander)
        convenio = retirarpontuacao(empresa.zeros(banco, 4, "banco") +
                                    empresa.zeros(e.agenum.trimmed().left(4), 4, QString::fromUtf8("agência")) + "00" +
                                    e.banide.trimmed())
                       .rightJustified(20, u' ');
    else if (sicredi)
        convenio = empresa.zeros(banide, 9, QString::fromUtf8("convênio")) + "0126" + espacos(7);
    else
        convenio = empresa.brancos(banide, 20, QString::fromUtf8("convênio"));
    // rightJustified pads but never shortens, so the code built for Santander is the only one that
    // can still be too long here. brancos is called just for its exception, which names the field.
    if (convenio.size() > 20) convenio = empresa.brancos(convenio, 20, QString::fromUtf8("convênio")); // refuses
    QString agencia;
    if (santander) {
        agencia = empresa.zeros(e.agenum.trimmed().left(4), 5, QString::fromUtf8("agência")) + " ";
    } else if (bradesco) {
        // The padding comes before the split, so the last character stored is taken as the check
        // digit whatever the length: "12345" gives "01234" and "5", but "1234" gives "00123" and
        // "4". digitodaagencia would leave a blank in the second case.
        const QString z = empresa.zeros(e.agenum, 5, QString::fromUtf8("agência"));
        agencia = empresa.zeros(z.left(4), 5, QString::fromUtf8("agência")) + z.mid(4, 1);
    } else {
        agencia = empresa.zeros(e.agenum.trimmed().left(4), 5, QString::fromUtf8("agência")) + digitodaagencia(e.agenum);
    }
    QString conta;
    // Sicredi's last two characters fill the two places that hold a check digit and a blank for
    // the other banks: "1234567" becomes "000000012345" and "67". An account of one character is
    // padded with a blank on its left. Both branches yield 14 columns.
    if (sicredi) {
        const QString t = e.banc_c.trimmed();
        const QString resto = t.size() >= 2 ? t.left(t.size() - 2) : QString();
        const QString fim = t.size() >= 2 ? t.right(2) : t.rightJustified(2, u' ');
        conta = empresa.zeros(resto, 12, "conta corrente") + fim;
    } else {
        conta = contacomdigito(empresa, e.banc_c, "conta corrente") + " ";
    }
    // Columns 18 to 102, identical in the file header and the batch header: 1 + 14 + 20 + 6 + 14 +
    // 30 = 85. Both headers put exactly 17 columns before it, so a change of width here shifts the
    // two of them.
    const QString empresa18a102 = e.tipodeinscricao() + empresa.zeros(inscricao, 14, "CNPJ/CPF") + convenio + agencia +
                                  conta + Campos::cortado(e.empnom, 30);
    const QString nomedobanco = santander ? QString("Banco Santander Banespa       ") : Campos::cortado(e.bannom, 30);
    const QString versao = santander ? "060" : bradesco ? "089" : brasil ? "084" : "082";
    const QString densidade = santander || brasil ? "00000" : bradesco ? "01600" : espacos(5);
    const QString versaodolote = santander ? "031" : sicredi ? "042" : "045";
    const QString lote = empresa.zeros(QString::number(a.lote), 6, QString::fromUtf8("número do lote"));
    const QString pagamento = data(a.pagamento, "ddMMyyyy");

    QStringList linhas;
    linhas << (Registro(240) << banco << "0000" << "0" << espacos(9) << empresa18a102 << nomedobanco << espacos(10)
                             << "1" << data(a.remessa, "ddMMyyyy") << a.hora.toString("HHmmss") << lote << versao
                             << densidade << espacos(69))
                  .linha();
    linhas << (Registro(240) << banco << "0001" << "1" << "C" << "30" << "01" << versaodolote << " " << empresa18a102
                             << espacos(70) << (sicredi ? QString("00000") : espacos(5)) << espacos(35)
                             << (bradesco ? QString("00000000") : espacos(8)) << espacos(2)
                             << (bradesco ? QString("01") : espacos(2)) << espacos(16))
                  .linha();
    // Counts detail records, not employees. Where segment B is written, n grows by two per
    // employee, and the trailers depend on that.
    int n = 0;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        total += f.calval;
        const QString valor = c.valor(f.calval, 15, "valor");
        const QString cpf = retirarpontuacao(f.funcpf.trimmed());
        // The PIS stands in for a missing CPF. Segment B must then say which one it carries, so
        // its type is "3" for the PIS and "1" for the CPF. Santander's segment A ignores this
        // fallback and writes 20 zeros when there is no CPF.
        const QString documento = cpf.isEmpty() ? retirarpontuacao(f.funpis.trimmed()) : cpf;
        QString agenciadofuncionario, contadofuncionario, documentoa;
        // All three forms fill six columns: five digits and a blank, six digits undivided, or five
        // digits and the check digit. The account that follows takes 13 columns in either of its
        // forms.
        if (santander)
            agenciadofuncionario = c.zeros(f.funcag.trimmed().left(4), 5, QString::fromUtf8("agência")) + " ";
        else if (sicredi)
            agenciadofuncionario = c.zeros(f.funcag.trimmed().left(6), 6, QString::fromUtf8("agência"));
        else
            agenciadofuncionario =
                c.zeros(f.funcag.trimmed().left(4), 5, QString::fromUtf8("agência")) + digitodaagencia(f.funcag);
        if (sicredi)
            contadofuncionario = c.zeros(retirarpontuacao(f.funcco.trimmed()).left(13), 13, "conta corrente");
        else
            contadofuncionario = contacomdigito(c, f.funcco, "conta corrente");
        if (santander)
            documentoa = c.zeros(cpf, 20, "CPF");
        else if (sicredi)
            documentoa = espacos(20);
        else
            documentoa = c.brancos(documento, 20, "CPF");
        ++n;
        // The company's bank code is written a second time as the employee's bank, so the file
        // supposes that everyone is paid at the bank that receives it. Near the end, Santander and
        // Brasil repeat date and amount with the code "01", Bradesco wants zeros and Sicredi
        // blanks, all of the same widths.
        linhas << (Registro(240) << banco << "0001" << "3" << numerocomzeros(5, 0, n) << "A" << "0" << "00" << compensacao
                                 << banco << agenciadofuncionario << contadofuncionario << " "
                                 << Campos::cortado(f.funnom, 30) << documentoa << pagamento << "BRL"
                                 << replicar("0", 15) << valor << espacos(20)
                                 << (santander || brasil ? pagamento : bradesco ? QString(8, '0') : espacos(8))
                                 << (santander || brasil ? valor : bradesco ? QString(15, '0') : espacos(15))
                                 << espacos(40) << (santander || brasil ? QString("01") : espacos(2)) << espacos(10)
                                 << "0" << espacos(10))
                      .linha();
        if (!segmentob) continue;
        ++n;
        // A state that does not come back as two letters is written as two blanks, so an
        // incomplete address does not shift the postal columns. In this record the address texts
        // are cut to size, but a house number over 5 characters or a CEP over 8 refuses the whole
        // file.
        const QString uf = siglauf(f.funest);
        linhas << (Registro(240) << banco << "0001" << "3" << numerocomzeros(5, 0, n) << "B" << espacos(3)
                                 << (cpf.isEmpty() ? "3" : "1") << c.zeros(documento, 14, "CPF")
                                 << Campos::cortado(f.funend, 30) << c.zeros(f.funnum, 5, QString::fromUtf8("número"))
                                 << Campos::cortado(f.funcpm, 15) << Campos::cortado(f.funbai, 15)
                                 << Campos::cortado(f.funcid, 20) << c.zeros(retirarpontuacao(f.funcep), 8, "CEP")
                                 << (uf.size() == 2 ? uf : QString("  ")) << pagamento << valor << replicar("0", 60)
                                 << espacos(30))
                      .linha();
    }
    const QString zerosdofim = bradesco || sicredi ? QString("000000") : espacos(6);
    // The batch count adds the batch's own header and trailer to the details, hence n + 2; the
    // file count below adds the file's pair as well, hence n + 4. Three employees with segment B
    // give n = 6, so 8 and 10; without it, 5 and 7. An empty list still gives 2 and 4.
    linhas << (Registro(240) << banco << "0001" << "5" << espacos(9) << numerocomzeros(6, 0, n + 2)
                             << empresa.valor(total, 18, "total") << replicar("0", 18) << zerosdofim << espacos(175))
                  .linha();
    linhas << (Registro(240) << banco << "9999" << "9" << espacos(9) << "000001" << numerocomzeros(6, 0, n + 4)
                             << zerosdofim << espacos(205))
                  .linha();
    return linhas;
}

} // namespace

QStringList brasilcnab240(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& f) {
    return cnab240credito(a, f, Cnab240::Brasil);
}
// Serves layouts 22 and 23. The enum only selects the bank; the difference between the two, the
// form of the agreement code, is read from a.leiaute inside the writer.
QStringList santandercnab240(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& f) {
    return cnab240credito(a, f, Cnab240::Santander);
}
QStringList bradescocnab240(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& f) {
    return cnab240credito(a, f, Cnab240::Bradesco);
}
QStringList sicredi(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& f) {
    return cnab240credito(a, f, Cnab240::Sicredi);
}

namespace {

// The CNAB 240 salary files of Banco do Brasil (4), Santander (11) and Banco Real (12).
enum class Salario { Brasil, Santander, Real };

// Follows the frame of cnab240credito with one record per employee and no segment B. Here the
// account goes undivided into 13 columns, without a separate place for its check digit. Version
// codes and fillers differ too, so a change in one writer does not carry over to the other.
QStringList cnab240salario(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios, Salario b) {
    const bool santander = b == Salario::Santander, real = b == Salario::Real;
    const EmpresaDoCredito& e = a.empresa;
    const Campos empresa(contadaempresa());
    const QString banco = empresa.zeros(e.bannum, 3, "banco");
    const QString compensacao = empresa.zeros(e.bancmp, 3, QString::fromUtf8("código de compensação"));
    const bool semcgc = retirarpontuacao(e.bancgc.trimmed()).isEmpty();
    const QString inscricao = santander && semcgc && !e.cgcdamatriz.isEmpty() ? e.cgcdamatriz : e.inscricao();
    // Worked out for all three banks, though Santander's header shows blanks in its place. An
    // account of more than 13 characters therefore refuses Santander's file as well.
    const QString conta = empresa.zeros(retirarpontuacao(e.banc_c.trimmed()), 13, "conta corrente");
    QString convenio, agenciaeconta;
    if (santander) {
        convenio = retirarpontuacao(empresa.zeros(banco, 4, "banco") +
                                    empresa.zeros(e.agenum.trimmed().left(4), 4, QString::fromUtf8("agência")) + "00" +
                                    e.banide.trimmed())
                       .rightJustified(20, u' ');
        agenciaeconta = empresa.zeros(e.agenum.trimmed().left(4), 5, QString::fromUtf8("agência")) + espacos(15);
    } else if (real) {
        // Adds up to 20 as 4 + 7 + 2 + 7. The code is cut to seven characters before its
        // punctuation is removed, so punctuation uses up some of the seven and zeros on the left
        // make up the difference.
        convenio = empresa.zeros(e.agenum.trimmed().left(4), 4, QString::fromUtf8("agência")) +
                   empresa.zeros(retirarpontuacao(e.banide.trimmed().left(7)), 7, QString::fromUtf8("convênio")) + "PG" +
                   espacos(7);
        agenciaeconta =
            empresa.zeros(e.agenum.trimmed().left(5), 5, QString::fromUtf8("agência")) + " " + conta + " ";
    } else {
        convenio = empresa.zeros(retirarpontuacao(e.banide.trimmed()), 9, QString::fromUtf8("convênio")) + "0126" +
                   espacos(7);
        agenciaeconta = empresa.zeros(e.agenum, 6, QString::fromUtf8("agência")) + conta + " ";
    }
    if (convenio.size() > 20) convenio = empresa.brancos(convenio, 20, QString::fromUtf8("convênio")); // refuses
    // The same columns 18 to 102 as in the credit file, with agency and account as one block of
    // 20: 5 + 15 for Santander, 5 + 1 + 13 + 1 for Real, 6 + 13 + 1 for Brasil.
    const QString empresa18a102 = e.tipodeinscricao() + empresa.zeros(inscricao, 14, "CNPJ/CPF") + convenio +
                                  agenciaeconta + Campos::cortado(e.empnom, 30);
    const QString lote = empresa.zeros(QString::number(a.lote), 6, QString::fromUtf8("número do lote"));
    const QString pagamento = data(a.pagamento, "ddMMyyyy");

    QStringList linhas;
    linhas << (Registro(240) << banco << "0000" << "0" << espacos(9) << empresa18a102 << Campos::cortado(e.bannom, 30)
                             << espacos(10) << "1" << data(a.remessa, "ddMMyyyy") << a.hora.toString("HHmmss") << lote
                             << (santander ? "060" : real ? "040" : "030")
                             << (santander ? QString("00000") : real ? QString("01600") : espacos(5)) << espacos(69))
                  .linha();
    Registro lotecab(240);
    lotecab << banco << "0001" << "1" << "C" << "30" << "01" << (santander ? "031" : real ? "030" : "020") << " "
            << empresa18a102 << espacos(70) << "00000";
    // Both branches must add 63 columns to the 177 already placed; Santander only sets five zeros
    // in the middle of the blanks.
    if (santander)
        lotecab << espacos(35) << "00000" << espacos(23);
    else
        lotecab << espacos(63);
    linhas << lotecab.linha();
    int n = 0;
    Money total;
    for (const FuncionarioDoCredito& f : funcionarios) {
        const Campos c(funcionariocomo(f));
        total += f.calval;
        const QString valor = c.valor(f.calval, 15, "valor");
        // This agenciaeconta hides the outer one, which belongs to the company and is already
        // inside empresa18a102. The employee's has 19 columns, not 20; the blank added in the
        // record completes it.
        QString agenciaeconta, documento;
        if (santander)
            agenciaeconta = c.zeros(f.funcag.trimmed().left(5), 5, QString::fromUtf8("agência")) + " " +
                            c.zeros(retirarpontuacao(f.funcco.trimmed().left(12)), 13, "conta corrente");
        else if (real)
            agenciaeconta = c.zeros(f.funcag.trimmed().left(5), 5, QString::fromUtf8("agência")) + " " +
                            c.zeros(retirarpontuacao(f.funcco.trimmed()).left(13), 13, "conta corrente");
        else
            agenciaeconta = c.zeros(f.funcag.trimmed().left(6), 6, QString::fromUtf8("agência")) +
                            c.zeros(retirarpontuacao(f.funcco.trimmed()).left(13), 13, "conta corrente");
        // What identifies the employee depends on the bank: the CPF with zeros on the left, the
        // matrícula, or nothing. In each case the field keeps its 20 columns.
        if (santander)
            documento = c.zeros(retirarpontuacao(f.funcpf.trimmed()), 20, "CPF");
        else if (real)
            documento = c.zeros(f.matricula().trimmed().left(20), 20, QString::fromUtf8("matrícula"));
        else
            documento = espacos(20);
        ++n;
        Registro r(240);
        r << banco << "0001" << "3" << numerocomzeros(5, 0, n) << "A" << "0" << "00" << compensacao << banco
          << agenciaeconta << " " << Campos::cortado(f.funnom, 30) << documento << pagamento << "BRL" << replicar("0", 15)
          << valor;
        // Both branches fill the same 95 columns (20 + 8 + 15 + 40 + 2 + 10), so the closing 11
        // start at column 230 for each bank.
        if (santander)
            r << espacos(20) << pagamento << valor << espacos(40) << "01" << espacos(10);
        else
            r << espacos(95);
        r << "0" << espacos(10);
        linhas << r.linha();
    }
    // Computed once because Santander's trailer carries it twice, the second time where the other
    // banks have 18 zeros.
    const QString totaldolote = empresa.valor(total, 18, "total");
    linhas << (Registro(240) << banco << "0001" << "5         " << numerocomzeros(6, 0, n + 2) << totaldolote
                             << (santander ? totaldolote : replicar("0", 18)) << espacos(181))
                  .linha();
    linhas << (Registro(240) << banco << "9999" << "9" << espacos(9) << "000001" << numerocomzeros(6, 0, n + 4)
                             << (santander ? espacos(6) : QString("000000")) << espacos(205))
                  .linha();
    return linhas;
}

} // namespace

QStringList brasil(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& f) {
    return cnab240salario(a, f, Salario::Brasil);
}
QStringList santander(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& f) {
    return cnab240salario(a, f, Salario::Santander);
}
QStringList real(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& f) {
    return cnab240salario(a, f, Salario::Real);
}

// Completes the employees in place with data that only three layouts use: payslip lines for 5 and
// 24, the nationality for 19. The others return before any query. It has to run before the records
// are built.
void complementarfuncionarios(Connection& conexao, const SelecaoDoCredito& s, QList<FuncionarioDoCredito>& funcionarios) {
    const bool holeritebb = s.leiaute == 5, holeriteitau = s.leiaute == 24, cadastro = s.leiaute == 19;
    if (!holeritebb && !holeriteitau && !cadastro) return;
    Dataset itens(conexao), totais(conexao), paises(conexao);
    // Layout 5 takes codes up to 9005 as ordinary items. Layout 24 stops at 9002 and fetches
    // chosen codes from 9003 on through a second query, because those go to f.totais, looked up by
    // code, and not to the list of items.
    if (holeritebb)
        itens.setSql("select * from CAL where calemp=:emp and calcod=:cod and calmac=:mac "
                     "and calpro<=9005 and calesp=:esp order by calpro");
    if (holeriteitau) {
        itens.setSql("select calpro, calnom, calval from cal where calemp=:emp and calcod=:cod and "
                     "calmac=:mac and calpro<=9002 and calesp=:esp order by calpro ");
        totais.setSql("select calpro, calval from cal where calemp=:emp and "
                      "calcod=:cod and calmac=:mac and "
                      "(calpro=9003 or calpro=9004 or calpro=9005 or calpro=9006 or calpro=9007 or calpro=9008 "
                      "or calpro=9009 or calpro=9010 or calpro=9014 or calpro=9015 or calpro=9016 or calpro=9020 "
                      "or calpro=9021 or calpro=9022 or calpro=9023) "
                      "and calesp=:esp ");
    }
    paises.setSql("select nacion from paises where codigo=:cod ");
    // Binds and reopens a query for one employee. The stored calesp is one more than the index of
    // the choice, so calculo 0 reads the rows with calesp 1.
    const auto parametros = [&](Dataset& q, const FuncionarioDoCredito& f) {
        q.setParam("emp", s.empresa);
        q.setParam("cod", f.funcod);
        q.setParam("mac", s.mes);
        q.setParam("esp", s.calculo + 1);
        q.open();
    };
    // Only these kinds of calculation load the totals; for the others f.totais is left empty,
    // which is not an error.
    const bool comtotais = s.calculo == 0 || s.calculo == 1 || s.calculo == 4 || s.calculo == 5;
    for (FuncionarioDoCredito& f : funcionarios) {
        // The continue is required: for this layout neither itens nor totais was given any SQL. A
        // country code without a row gives an empty nationality.
        if (cadastro) {
            paises.setParam("cod", f.funnac);
            paises.open();
            f.nacionalidade = paises.eof() ? QString() : paises.field("nacion").asString().trimmed();
            continue;
        }
        parametros(itens, f);
        // Emptied first, so completing the same list twice does not double the payslip lines.
        f.itens.clear();
        for (itens.first(); !itens.eof(); itens.next())
            f.itens << ItemDoCalculo{int(itens.field("calpro").asInteger()), itens.field("calnom").asString(),
                                     itens.field("calval").asMoney()};
        f.totais.clear();
        if (!holeriteitau || !comtotais) continue;
        parametros(totais, f);
        // Totals are keyed by their code, so if a code came back in more than one row, the last
        // row read would stand; the amounts are not added up.
        for (totais.first(); !totais.eof(); totais.next())
            f.totais[int(totais.field("calpro").asInteger())] = totais.field("calval").asMoney();
    }
}

// Tests only the range of the layout list and does not look at the switch below. An entry added to
// that list passes here at once, so it needs its own case in registrosdocredito, or generating it
// throws.
bool leiautecomgerador(int leiaute) { return leiaute >= 0 && leiaute < leiautesdocredito().size(); }

// The single place where a layout number becomes a writer. Numbers that share a writer hand over
// the whole of a, so the writer can still read a.leiaute, as bradesco and santandercnab240 do.
QStringList registrosdocredito(const ArquivoDoCredito& a, const QList<FuncionarioDoCredito>& funcionarios) {
    switch (a.leiaute) {
    case 0:
    case 1:
    case 2:
    case 3: return bradesco(a, funcionarios);
    case 4: return brasil(a, funcionarios);
    case 5: return brasilrecibo(a, funcionarios);
    case 6:
    case 7: return caixaeconomica(a, funcionarios);
    case 8: return caixaeconomicasiacc(a, funcionarios);
    case 9: return caixaeconomicasicov150(a, funcionarios);
    case 10: return banestes(a, funcionarios);
    case 11: return santander(a, funcionarios);
    case 12: return real(a, funcionarios);
    case 13:
    case 14: return unibanco(a, funcionarios);
    case 15: return itau(a, funcionarios);
    case 16: return hsbc(a, funcionarios);
    case 17: return banese(a, funcionarios);
    case 18:
    case 19: return oboecard(a, funcionarios);
    case 20: return sicredi(a, funcionarios);
    case 21: return bradescocnab240(a, funcionarios);
    case 22:
    case 23: return santandercnab240(a, funcionarios);
    case 24: return itauholerite(a, funcionarios);
    case 25: return brasilcnab240(a, funcionarios);
    default:
        throw BankFileError(QString::fromUtf8("A geração do arquivo deste LayOut ainda não está disponível."));
    }
}

// Receives the records complete and checked, and commits only after the last one has been added.
// The order of the list is the order in the file, which the record numbers rely on.
void gravararquivodocredito(const QString& caminho, const QStringList& linhas) {
    RecordFile arquivo(caminho);
    for (const QString& l : linhas) arquivo.add(l);
    arquivo.commit();
}

void gerararquivodocredito(Connection& conexao, const SelecaoDoCredito& s, const ArquivoDoCredito& a,
                           const QString& caminho) {
    // A copy, since a is const. The calculation and the month are taken from the selection, so
    // what the writers see agrees with the employees that the queries return.
    ArquivoDoCredito comlote = a;
    comlote.calculo = s.calculo;
    comlote.mes = s.mes;
    // Banco do Brasil's salary file, Banco Real's and HSBC's number their batches with the `brasil`
    // counter, which only the Banco do Brasil CNAB 240 file moves.
    const QString coluna =
        a.leiaute == 4 || a.leiaute == 12 || a.leiaute == 16 ? QString("brasil") : colunadelote(a.leiaute);
    // A layout without a counter column is numbered 0 instead of failing.
    comlote.lote = coluna.isEmpty() ? 0 : lersequencia(conexao, s.empresa, coluna);
    QList<FuncionarioDoCredito> funcionarios = funcionariosacreditar(centrosdocredito(conexao, s));
    complementarfuncionarios(conexao, s, funcionarios);
    // Built before the transaction opens: a value that does not fit throws here, with the counter
    // unmoved and the disk untouched.
    const QStringList linhas = registrosdocredito(comlote, funcionarios);
    // The counter and the file together: a counter the database refuses writes no file, and a file that
    // cannot be written leaves the counter where it was.
    runWrite(conexao, [&] {
        // Receives the layout and not coluna, because the counter read above is not always one
        // that this layout may move. Let exceptions from either call leave this block: catching
        // one here would hide the failure from runWrite.
        avancarsequencia(conexao, s.empresa, a.leiaute);
        gravararquivodocredito(caminho, linhas);
    });
}
