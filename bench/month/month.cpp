// bench/month N: the office's month of tests/month/chain for N workers (10,000 unless given), step by
// step through the same routines as its tests, each step's time beside its floor measured in the same
// run and their ratio; at the end the month's agreements (tests/month/chain/month_agreements.h), each
// disagreement printed as an error (the program then ends with 1). It decides nothing about speed.
//
// The workers are `escritoriode(N)`: the kinds of `escritorio` over and over, each with his own name, CPF
// and PIS. The floors:
// - the registries (`admitir`) and the month's data: the same rows of `fun` and `dme` written again beside
//   them, by one prepared INSERT per row from the client and by a PSQL loop (bench/calc/bench_support);
// - "calcular todos": the month's rows of `cal` written the same two ways (measureFloors);
// - the reads (the payslips' data, the analytic sheet's pages): the month's rows of `cal` with their
//   worker's name read by one forward-only query, every column fetched; the sums (the synthetic sheet, the
//   GPS, the DARF): the same rows summed by item in one query;
// - the sheets' PDF: the same pages drawn by a bare painter (bench/bare_painter_pdf.h);
// - the CNAB 240 file and the SEFIP.RE: the same bytes written record by record through FileOutput;
// - the month's eSocial (tests/month/chain/month_events), sent to the eSocial tests' fake services on
//   127.0.0.1 started for the run: the registries completed beside the same rows of `fun` written again;
//   each list's sending split into its transport (every envelope the component posted, timed as it
//   passed) and the rest (the events built, signed, validated, batched and journalled): the rest beside
//   the same events' XML, their signature taken off, signed again by the signer alone (TDFeSSL::Assinar,
//   the builders' call; the copy must come out the same), the transport beside the same envelopes posted
//   again, byte for byte, to the same server.
// Beside each step, the tables it read most and the transactions it started, per worker, and at the end
// what one read statement costs the data layer: where a step that grows faster than its workers spends
// its time.
#include "bench/bare_painter_pdf.h"
#include "bench/calc/bench_support.h"

#include "esocial/forms/esocial_settings_rules.h"
#include "esocial/writer/core/esocial_component.h"

#include "frame/app/shared_routines.h"
#include "frame/core/file_output.h"
#include "frame/data/dataset.h"
#include "frame/report/export_filters.h"
#include "tests/esocial/writer/test_ca.h"
#include "tests/esocial/writer/transport/fake_esocial_server.h"
#include "tests/month/chain/month_agreements.h"
#include "tests/month/chain/month_events.h"
#include "tests/month/chain/office_month.h"
#include "tests/month/chain/office_workers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

QString ms(double v) { return QString::number(v, 'f', v < 10 ? 2 : 0); }
QString ratio(double a, double b) { return b > 0 ? QString::number(a / b, 'f', 1) + "x" : QString("-"); }

// "<step>: <time> ms | <floor>: <time> ms | <ratio>"
void printStep(const QString& step, double stepMs, const QString& floor, double floorMs) {
    printLine(QString("%1: %2 ms | floor, %3: %4 ms | %5").arg(step, ms(stepMs), floor, ms(floorMs), ratio(stepMs, floorMs)));
}

// Milliseconds to read every row and column that `sql` selects, forward only, in a read of its own.
double readFloor(Connection& connection, const QString& sql, int* rows = nullptr) {
    connection.endRead();
    connection.ensureTransaction();
    int n = 0;
    const double t = millisecondsOf([&] {
        QSqlQuery q(connection.database());
        q.setForwardOnly(true);
        if (!q.exec(sql)) throw std::runtime_error(q.lastError().text().toStdString());
        const int columns = q.record().count();
        while (q.next()) {
            for (int c = 0; c < columns; ++c)
                q.value(c);
            ++n;
        }
    });
    connection.endRead();
    if (rows) *rows = n;
    return t;
}

// Rows read so far by the connection's attachment, by table (Firebird's monitoring tables, in a read
// of their own).
QMap<QString, qint64> readsByTable(Connection& connection) {
    connection.endRead();
    connection.ensureTransaction();
    QSqlQuery q(connection.database());
    if (!q.exec("select trim(t.mon$table_name), sum(r.mon$record_seq_reads + r.mon$record_idx_reads) "
                "from mon$table_stats t join mon$record_stats r on r.mon$stat_id = t.mon$record_stat_id "
                "join mon$attachments a on a.mon$stat_id = t.mon$stat_id "
                "where a.mon$attachment_id = current_connection group by 1"))
        throw std::runtime_error(q.lastError().text().toStdString());
    QMap<QString, qint64> reads;
    while (q.next())
        reads[q.value(0).toString().toLower()] = q.value(1).toLongLong();
    q.finish();
    connection.endRead();
    return reads;
}

// The database's transaction counters: the next transaction's number and the oldest interesting one.
struct Transactions {
    qint64 next = 0, oldestInteresting = 0;
};
Transactions transactions(Connection& connection) {
    connection.endRead();
    connection.ensureTransaction();
    QSqlQuery q(connection.database());
    if (!q.exec("select mon$next_transaction, mon$oldest_transaction from mon$database") || !q.next())
        throw std::runtime_error(q.lastError().text().toStdString());
    const Transactions t{q.value(0).toLongLong(), q.value(1).toLongLong()};
    q.finish();
    connection.endRead();
    return t;
}

// A step's time, and the tables it read most, in rows per worker: where a step that grows faster than
// its workers spends its reads.
struct Timed {
    double ms = 0;
    QString reads;
};
Timed timed(Connection& connection, int workers, const std::function<void()>& step) {
    const QMap<QString, qint64> before = readsByTable(connection);
    const Transactions started = transactions(connection);
    Timed t;
    t.ms = millisecondsOf(step);
    const Transactions ended = transactions(connection);
    const QMap<QString, qint64> after = readsByTable(connection);
    QList<std::pair<qint64, QString>> read;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (it.value() > before.value(it.key())) read << std::pair{it.value() - before.value(it.key()), it.key()};
    std::sort(read.begin(), read.end(), std::greater<>());
    QStringList most;
    for (const auto& [rows, table] : read.mid(0, 4))
        most << QString("%1 %2").arg(table).arg(double(rows) / workers, 0, 'f', 1);
    t.reads = "  rows read per worker: " + (most.isEmpty() ? QString("none") : most.join(", ")) +
              QString("; transactions per worker %1, then %2 since the oldest interesting one")
                  .arg(double(ended.next - started.next - 1) / workers, 0, 'f', 1)
                  .arg(ended.next - ended.oldestInteresting);
    return t;
}

// The columns of a table that a row stores (computed ones left out), from the catalogue.
QStringList storedColumns(Connection& connection, const QString& table) {
    connection.ensureTransaction();
    QSqlQuery q(connection.database());
    if (!q.exec(QString("select trim(rf.rdb$field_name) from rdb$relation_fields rf join rdb$fields f on "
                        "f.rdb$field_name = rf.rdb$field_source where rf.rdb$relation_name = '%1' and "
                        "f.rdb$computed_blr is null order by rf.rdb$field_position")
                    .arg(table.toUpper())))
        throw std::runtime_error(q.lastError().text().toStdString());
    QStringList columns;
    while (q.next())
        columns << q.value(0).toString().toLower();
    q.finish();
    connection.endRead();
    return columns;
}

// The file's bytes, one record (its CR LF included) an element.
QList<QByteArray> recordsOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray bytes = f.readAll();
    QList<QByteArray> records;
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype end = bytes.indexOf("\r\n", start);
        const qsizetype next = end < 0 ? bytes.size() : end + 2;
        records << bytes.mid(start, next - start);
        start = next;
    }
    return records;
}

// The floor of a file: its records written again, one write each, through FileOutput beside it; the
// copy must hold the same bytes.
double fileFloor(const QString& path) {
    const QList<QByteArray> records = recordsOf(path);
    const QString copy = path + ".piso";
    const double t = millisecondsOf([&] {
        FileOutput out(copy);
        for (const QByteArray& r : records)
            out.write(r);
        out.commit();
    });
    QFile a(path), b(copy);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
        throw std::runtime_error("the floor's copy of " + path.toStdString() + " differs");
    QFile::remove(copy);
    return t;
}

// The text of a PDF as the month's tests read it (pdftotext -raw), however long it takes.
QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-raw", pdf, "-"});
    if (!p.waitForFinished(-1) || p.exitCode() != 0) throw std::runtime_error("pdftotext failed on " + pdf.toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Sheet {
    Timed layout;
    double pdfMs = 0, floorMs = 0;
    int pages = 0;
    QString text;
};

// A sheet laid out by the chain, exported to PDF by the preview's filter and by the bare painter, the
// first read back as text.
Sheet sheetToPdf(Connection& connection, int workers, const std::function<ReportDocument()>& layOut,
                 const QString& folder) {
    Sheet s;
    ReportDocument d;
    s.layout = timed(connection, workers, [&] { d = layOut(); });
    s.pages = d.pageCount();
    const QString pdf = folder + "/folha.pdf", floor = folder + "/piso.pdf";
    s.pdfMs = millisecondsOf([&] { exportReport(d, pdf); });
    s.floorMs = millisecondsOf([&] { barePainterPdf(d, floor); });
    s.text = pdfText(pdf);
    QFile::remove(pdf);
    QFile::remove(floor);
    return s;
}

// What one read statement costs the data layer, which reads each statement in a transaction of its own
// (so that it sees what other workstations committed): `count` reads of one worker's month row through
// Dataset, beside the same reads in one transaction, and through Dataset again with the connection's
// transactions read only and read committed (as a consulting connection has them).
QString priceOfAReadStatement(MesDoEscritorio& m, int count) {
    Connection& c = m.tdm.zco;
    const QString sql = "select dmecod, dmesdm from dme where dmeemp=:emp and dmecod=:cod and dmemac=:mac ";
    const auto throughDataset = [&] {
        return millisecondsOf([&] {
            for (int i = 0; i < count; ++i) {
                Dataset q(c);
                q.setSql(sql);
                q.setParam("emp", m.empresa);
                q.setParam("cod", m.codigos.first());
                q.setParam("mac", m.competencia);
                q.open();
            }
            c.endRead();
        });
    };
    const Transactions before = transactions(c);
    const double dataset = throughDataset();
    const qint64 started = transactions(c).next - before.next - 1;
    c.setSomenteConsulta(true);
    const double readOnly = throughDataset();
    c.setSomenteConsulta(false);
    c.ensureTransaction();
    const double oneTransaction = millisecondsOf([&] {
        QSqlQuery q(c.database());
        q.prepare(QString(sql).replace(":emp", "?").replace(":cod", "?").replace(":mac", "?"));
        for (int i = 0; i < count; ++i) {
            q.bindValue(0, m.empresa);
            q.bindValue(1, m.codigos.first());
            q.bindValue(2, m.competencia);
            if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
            while (q.next())
                q.value(1);
        }
    });
    c.endRead();
    return QString("a read statement through Dataset (%1 of them, %2 transactions started): %3 ms each | the same "
                      "reads in one transaction: %4 ms each (%5) | through Dataset with read-only, read-committed "
                      "transactions: %6 ms each (%7)")
                  .arg(count)
                  .arg(started)
                  .arg(dataset / count, 0, 'f', 3)
                  .arg(oneTransaction / count, 0, 'f', 3)
                  .arg(ratio(dataset, oneTransaction))
                  .arg(readOnly / count, 0, 'f', 3)
        .arg(ratio(dataset, readOnly));
}

// The envelopes the eSocial component posts, recorded as they pass through its transport hook, which
// posts each one as the component would (TDFeSSL::Enviar), and the time they took with their answers.
struct Posted {
    QString envelope, url, action, mimeType;
};
struct Transport {
    QList<Posted> posted;
    double ms = 0;
};
void recordTransport(TVkteSocial& component, Transport& transport) {
    component.OnTransmit = [&component, &transport](const QString& envelope, const QString& url,
                                                    const QString& action, const QString& mimeType,
                                                    QString& answer, int& http, int& internal) {
        QElapsedTimer t;
        t.start();
        try {
            answer = component.SSL.Enviar(envelope, url, action, mimeType);
        } catch (...) {
            http = component.SSL.HTTPResultCode;
            internal = component.SSL.InternalErrorCode;
            throw;
        }
        transport.ms += double(t.nsecsElapsed()) / 1e6;
        transport.posted << Posted{envelope, url, action, mimeType};
    };
}

// The floor of the transport: the same envelopes posted again, as they are, to the same server.
double postingFloor(TDFeSSL& ssl, const QList<Posted>& posted) {
    return millisecondsOf([&] {
        for (const Posted& p : posted)
            ssl.Enviar(p.envelope, p.url, p.action, p.mimeType);
    });
}

// The floor of building and signing: each event's XML as sent, its signature taken off, signed again by
// the signer alone as the builders call it; the signed copy must be the event as it was sent.
double signingFloor(TDFeSSL& ssl, const QList<EventoDoMes>& events) {
    static const QRegularExpression eventElement(R"(<eSocial[^>]*>\s*<(\w+))");
    static const QString declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    QList<std::pair<QString, QString>> unsignedEvents;
    for (const EventoDoMes& e : events) {
        const qsizetype from = e.xml.indexOf("<Signature"), to = e.xml.indexOf("</Signature>");
        const QRegularExpressionMatch element = eventElement.match(e.xml);
        if (from < 0 || to < from || !element.hasMatch())
            throw std::runtime_error("no signature in event " + e.idevento.toStdString());
        QString text = QString(e.xml).remove(from, to + 12 - from);
        if (!text.left(50).contains("encoding=\"utf-8\"", Qt::CaseInsensitive)) text.prepend(declaration);
        unsignedEvents << std::pair{text, element.captured(1)};
    }
    QStringList signedAgain;
    signedAgain.reserve(unsignedEvents.size());
    const double t = millisecondsOf([&] {
        for (const auto& [text, element] : unsignedEvents)
            signedAgain << ssl.Assinar(text, "eSocial", element, {}, {}, {}, "ID");
    });
    for (qsizetype i = 0; i < events.size(); ++i) {
        QString s = signedAgain[i];
        s.remove("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>");
        s.remove("<?xml version=\"1.0\"?>");
        if (s != events[i].xml)
            throw std::runtime_error("the floor's signature of event " + events[i].idevento.toStdString() +
                                     " differs from the one sent");
    }
    return t;
}

void month(int n) {
    const QList<Trabalhador> workers = escritoriode(n);
    MesDoEscritorio m;
    Connection& c = m.tdm.zco;
    QElapsedTimer whole;
    whole.start();
    printLine(QString("the office's month of %1 workers, %2 (tests/month/chain)").arg(n).arg(m.competencia.toString("MM/yyyy")));

    printLine(QString("the competence, the employer and its tables: %1 ms")
                  .arg(ms(millisecondsOf([&] {
                      m.abrirmes();
                      m.cadastrarempregador();
                  }))));

    // The floors are measured once the month is done: each writes its copies in a transaction that it rolls
    // back, and the rollback of thousands of rows leaves a dead transaction behind, which holds the oldest
    // interesting transaction back and makes every later transaction start dearer. Each figure is printed
    // with its floor, in the order of the steps.
    QList<std::function<void()>> figures;

    const Timed registries = timed(c, n, [&] {
        for (const Trabalhador& t : workers) {
            m.codigos[t.nome] = m.admitir(t);
            if (m.codigos.size() % 1000 == 0) std::fprintf(stderr, "\r  %d of %d workers admitted", int(m.codigos.size()), n);
        }
        std::fprintf(stderr, "\n");
    });
    // An admission checks the same bank account under another CPF over every worker registered before
    // him (ix_fun_conta serves it): the check alone, with the whole office registered.
    const Timed check = timed(c, 1, [&] { contaduplicada(workers.last().cpf, m.banco, "12345", "00000-0"); });
    figures << [&] {
        printFigure("registries: workers admitted (admitir: the worker, his children, overtime and absences)",
                    registries.ms, n,
                    measureTableFloors(
                        c, "fun", storedColumns(c, "fun"), QString("funemp = %1").arg(m.empresa), "funcod",
                        [](const QVariant& v) { return QVariant(v.toInt() + 1000000); }, ":v_funcod + 1000000"));
        printLine(registries.reads);
        printLine(QString("  one check of a duplicate account (contaduplicada) with %1 workers: %2 ms,%3")
                      .arg(n)
                      .arg(ms(check.ms))
                      .arg(check.reads.mid(check.reads.indexOf(':') + 1)));
    };

    const Timed monthData = timed(c, n, [&] { m.criardadosdomes(); });
    figures << [&] {
        printFigure("the month's data of the workers (carregardadosmensais)", monthData.ms, n,
                    measureTableFloors(c, "dme", storedColumns(c, "dme"),
                                       QString("dmeemp = %1 and dmemac = '%2'")
                                           .arg(m.empresa)
                                           .arg(m.competencia.toString(Qt::ISODate)),
                                       "dmemac"));
        printLine(monthData.reads);
    };

    const Timed calculation = timed(c, n, [&] { m.calculartodosdomes(); });
    figures << [&] {
        printFigure("calcular todos", calculation.ms, n, measureFloors(c, m.competencia, "1", m.empresa));
        printLine(calculation.reads);
    };

    const QString where = QString("where calemp = %1 and calmac = '%2' and calesp = 1")
                              .arg(m.empresa)
                              .arg(m.competencia.toString(Qt::ISODate));
    int rows = 0;
    double reads = 0, sums = 0;
    const auto readsFloor = [&] { return QString("the month's %1 rows of cal with the names read").arg(rows); };
    // The guides add the month's items up: their floor sums the same rows by item in one query.
    const auto sumsFloor = [&] { return QString("the month's %1 rows of cal summed by item").arg(rows); };
    figures << [&] {
        reads = readFloor(c, "select f.funnom, c.* from cal c join fun f on f.funemp = c.calemp and "
                             "f.funcod = c.calcod " + where, &rows);
        sums = readFloor(c, "select calpro, sum(calval) from cal " + where + " group by calpro");
    };

    QMap<QString, Money> payslips;
    const Timed payslipData = timed(c, n, [&] { payslips = m.liquidosdosrecibos(); });
    figures << [&] {
        printStep("the payslips' data (montarrecibos)", payslipData.ms, readsFloor(), reads);
        printLine(payslipData.reads);
    };

    const Sheet synthetic = sheetToPdf(c, n, [&] { return m.paginasdasintetica(); }, m.pasta.path());
    const Sheet analytic = sheetToPdf(c, n, [&] { return m.paginasdaanalitica(); }, m.pasta.path());
    // The synthetic sheet sums the month's items; the analytic one reads them worker by worker.
    for (const auto& [name, sheet] : {std::pair{"synthetic", &synthetic}, std::pair{"analytic", &analytic}})
        figures << [&, name = QString(name), sheet] {
            const bool summed = sheet == &synthetic;
            printStep(QString("the %1 sheet laid out (%2 pages)").arg(name).arg(sheet->pages), sheet->layout.ms,
                      summed ? sumsFloor() : readsFloor(), summed ? sums : reads);
            printLine(sheet->layout.reads);
            printStep("  its PDF (the preview's filter)", sheet->pdfMs, "the bare painter", sheet->floorMs);
        };

    QList<GuiaGps> gps;
    const Timed gpsStep = timed(c, n, [&] { gps = guiasgpsdomes(m); });
    QList<GuiaDarf> darf;
    const Timed darfStep = timed(c, n, [&] { darf = guiasdarfdomes(m); });
    figures << [&] {
        printStep("GPS (guiasdagps)", gpsStep.ms, sumsFloor(), sums);
        printLine(gpsStep.reads);
        printStep("DARF (guiasdadarf)", darfStep.ms, sumsFloor(), sums);
        printLine(darfStep.reads);
    };

    QStringList bank;
    const Timed bankStep = timed(c, n, [&] { bank = m.arquivodobanco(); });
    figures << [&] {
        printStep(QString("the CNAB 240 file (%1 records)").arg(bank.size()), bankStep.ms,
                  "its bytes through FileOutput", fileFloor(m.pasta.filePath("CNVDSK11.REM")));
        printLine(bankStep.reads);
    };
    QStringList sefip;
    const Timed sefipStep = timed(c, n, [&] { sefip = m.arquivodosefip(); });
    figures << [&] {
        printStep(QString("the SEFIP.RE, prepared and written (%1 records)").arg(sefip.size()), sefipStep.ms,
                  "its bytes through FileOutput", fileFloor(m.pasta.filePath("sefip/SEFIP.RE")));
        printLine(sefipStep.reads);
    };

    // The month's eSocial, as the office sends it after its files: its component signing with the test
    // authority's certificate, pointed at the fake services started for the run.
    QTemporaryDir program;
    const AutoridadeTeste& authority = autoridadeteste();
    std::unique_ptr<TVkteSocial> component = componentedomes(m, program.path(), authority.pfx, authority.senha);
    // The server lives for the whole run: its batches take a second or two each, and the floors post them
    // again at the end.
    ServidoreSocialFalso server(QStringLiteral("aceito"), QStringLiteral("eco"), false, std::max(600, n));
    server.configurar(*component, program.path());
    // The fake server checks each batch's schema and signatures in Python: on a busy machine a batch of 50
    // takes longer than the program's 5 seconds, and a batch timed out would end the run.
    component->Configuracoes.WebServices().setTimeOut(120000);
    Transport transport;
    recordTransport(*component, transport);

    const Timed completion = timed(c, n, [&] {
        completarcadastros(m);
        vincularnaturezas(m);
    });
    figures << [&] {
        printFigure("eSocial: the registries completed (completarcadastros, vincularnaturezas)", completion.ms, n,
                    measureTableFloors(
                        c, "fun", storedColumns(c, "fun"), QString("funemp = %1").arg(m.empresa), "funcod",
                        [](const QVariant& v) { return QVariant(v.toInt() + 1000000); }, ":v_funcod + 1000000"));
        printLine(completion.reads);
    };

    struct EsocialStep {
        QString name;
        QStringList events; // the journal's types of the events it sends
        std::function<QStringList()> send;
    };
    // The month has no termination: the non-periodic list of terminations is not among them.
    const QList<EsocialStep> esocial = {
        {"the initial list S-1000 to S-1080 (enviartabelas)", tabelasdoesocial,
         [&] { return enviartabelas(m, *component); }},
        {"the admissions S-2200, S-2300 (enviaringressos)", {"S2200", "S2300"},
         [&] { return enviaringressos(m, *component); }},
        {"the remunerations S-1200 (enviarremuneracoes)", {"S1200"},
         [&] { return enviarremuneracoes(m, *component); }},
        {"the payments S-1210 (enviarpagamentos)", {"S1210"}, [&] { return enviarpagamentos(m, *component); }},
        {"the closing S-1299 (enviarfechamento)", {"S1299"}, [&] { return enviarfechamento(m, *component); }},
    };
    // Each step's time and what its transport posted.
    QList<std::pair<Timed, Transport>> sendings;
    for (const EsocialStep& step : esocial) {
        transport = Transport();
        const Timed t = timed(c, n, [&] { step.send(); });
        sendings << std::pair{t, transport};
        // Its figures come with the floors, at the end: the progress of a long run meanwhile.
        std::fprintf(stderr, "  eSocial: %s sent in %.0f ms\n", qPrintable(step.name), t.ms);
    }
    QList<EventoDoMes> events;
    figures << [&] {
        events = eventosdojornal(m);
        for (qsizetype i = 0; i < esocial.size(); ++i) {
            const EsocialStep& step = esocial[i];
            const auto& [time, wire] = sendings[i];
            QList<EventoDoMes> sent;
            for (const EventoDoMes& e : events)
                if (step.events.contains(e.tipo)) sent << e;
            const auto batches = std::count_if(wire.posted.cbegin(), wire.posted.cend(),
                                               [](const Posted& p) { return p.action.endsWith("EnviarLoteEventos"); });
            printLine(QString("eSocial: %1, %2 events in %3 batches: %4 ms")
                          .arg(step.name)
                          .arg(sent.size())
                          .arg(batches)
                          .arg(ms(time.ms)));
            printStep("  built, signed, validated and journalled", time.ms - wire.ms,
                      "the same events' XML signed by the signer alone", signingFloor(component->SSL, sent));
            printStep(QString("  posted and answered (%1 requests)").arg(wire.posted.size()), wire.ms,
                      "the same envelopes posted again to the same server", postingFloor(component->SSL, wire.posted));
            printLine(time.reads);
        }
    };
    const double chain = double(whole.nsecsElapsed()) / 1e9;

    const QString readStatement = priceOfAReadStatement(m, 2000);
    for (const auto& figure : figures)
        figure();
    printLine(readStatement);
    printLine(QString("the month's steps: %1 s").arg(chain, 0, 'f', 0));

    // The agreements, as the month's tests check them.
    QStringList disagreements;
    const double agreementsMs = millisecondsOf([&] {
        const QMap<QString, Money> net = m.liquidosdocalculo();
        if (net.size() != n)
            disagreements << QString("the calculation pays %1 workers of %2").arg(net.size()).arg(n);
        const auto admissions = std::count_if(events.cbegin(), events.cend(), [](const EventoDoMes& e) {
            return e.tipo == "S2200" || e.tipo == "S2300";
        });
        if (admissions != n)
            disagreements << QString("the admissions sent to eSocial: %1 of %2 workers").arg(admissions).arg(n);
        disagreements << conferirrecibos(net, payslips) << conferirsintetica(net, synthetic.text)
                      << conferiranalitica(net, analytic.text) << conferirbanco(net, bank)
                      << conferirinss({m.somadoitem(9011), m.somadoitem(5001), m.somadoitem(99)}, blocoinssdomes(m), gps)
                      << conferirdarf({{561, m.somadoitem(5002)}}, darf) << conferirfgts(m.itempornome(9006), sefip)
                      << divergenciasdasremuneracoes(itensdafolha(m), itensdos1200(m, events))
                      << divergenciasdospagamentos(net, liquidosdos1210(m, events));
    });
    printLine(QString("the agreements checked in %1 ms: %2 disagreements").arg(ms(agreementsMs)).arg(disagreements.size()));
    printLine(QString("with the floors and the agreements: %1 s").arg(double(whole.nsecsElapsed()) / 1e9, 0, 'f', 0));
    component->OnTransmit = nullptr;
    esquecersenhascertificado();
    if (!disagreements.isEmpty()) {
        for (const QString& d : disagreements.mid(0, 50))
            std::fprintf(stderr, "ERROR: %s\n", d.toUtf8().constData());
        throw std::runtime_error(QString("%1 disagreements between the month's documents").arg(disagreements.size()).toStdString());
    }
}

} // namespace

int main(int argc, char** argv) {
    return runBenchmark(argc, argv, month, 10000);
}
