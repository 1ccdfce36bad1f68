#pragma once
#include "frame/app/main_data_module.h"
#include "frame/data/dataset.h"

#include <QObject>
#include <QString>
#include <QVariant>

// The second data module: the worker and calculation queries of the calculation workbenches and their
// reports, all on the main data module's zco. The forms give each query its statement; the module fixes
// refresh keys, display formats, the shift -> daily journeys link and the close of a worker's details.
// Created by the main window right after the main data module and kept to the end.
class Tdm2 : public QObject {
    Q_OBJECT
public:
    explicit Tdm2(Tdm& principal, QObject* parent = nullptr);
    ~Tdm2() override;
    Tdm2(const Tdm2&) = delete;
    Tdm2& operator=(const Tdm2&) = delete;

    // The text of a yes/no column and how its grid column aligns it.
    struct TextoSimNao {
        QString texto;
        Qt::Alignment alinhamento;
    };
    using RotinaSimNao = TextoSimNao (*)(const QVariant&);

    // Null or any value but 0 and 1 give an empty text.
    static TextoSimNao funcsimounao(const QVariant& valor);   // funson, left
    static TextoSimNao centrosimounao(const QVariant& valor); // pccson, left
    static TextoSimNao tiposefip(const QVariant& valor);      // left
    static TextoSimNao abferias(const QVariant& valor);       // ferab1, centred
    static TextoSimNao addecimo(const QVariant& valor);       // ferdt1, centred
    // Binds a routine as the display text of a form's own column.
    static void vincular(Dataset& consulta, const QString& coluna, RotinaSimNao rotina);

private:
    Tdm& principal_;

public:
    Dataset funcionarios{principal_.zco};
    Dataset dmensal{principal_.zco};
    Dataset turnos{principal_.zco};
    Dataset jornadamensal{principal_.zco};
    Dataset cferias{principal_.zco};
    Dataset fergozo{principal_.zco};
    Dataset afastamentos{principal_.zco};
    Dataset dados{principal_.zco};
    Dataset calculos{principal_.zco};
    Dataset calculos2{principal_.zco};
    Dataset cmensal{principal_.zco};
    Dataset faltas{principal_.zco};
    Dataset medias{principal_.zco};
    Dataset pensao{principal_.zco};

private:
    void dsturDataChange();
    void funcionariosAfterClose();
};

// The single instance, created by the main window (or by a test).
extern Tdm2* dm2;

// The month's working days of a shift (:emp, :cod, :mac), in day order.
QString sqljornadamensal();
