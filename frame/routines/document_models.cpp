#include "frame/routines/document_models.h"

#include "frame/core/ini_file.h"

QString modelortf(int tipo) {
    const char* arquivo = nullptr;
    switch (tipo) {
    case 0:
        arquivo = "EXPERIENCIA.RTF";
        break;
    case 1:
        arquivo = "TEMPORARIO.RTF";
        break;
    case 2:
        arquivo = "DEPENDENTES.RTF";
        break;
    case 3:
        arquivo = "RESPONSABILIDADE.RTF";
        break;
    case 4:
        arquivo = "CARTEIRA.RTF";
        break;
    case 5:
        arquivo = "INDENIZADO.RTF";
        break;
    case 6:
        arquivo = "TRABALHADO.RTF";
        break;
    case 7:
        arquivo = "PRORROGACAO.RTF";
        break;
    case 8:
        arquivo = "TRANSPORTE.RTF";
        break;
    case 9:
        arquivo = "NAOBENEFICIARIO.RTF";
        break;
    case 12:
        arquivo = "COMPENSACAO.RTF";
        break;
    case 16:
        arquivo = "PEDIDO.RTF";
        break;
    default:
        return {};
    }
    return programFolder() + QLatin1String(arquivo);
}
