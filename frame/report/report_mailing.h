#pragma once

// Joins the preview's send command to the mailing of a report.
void ligarEnvioDeRelatorios();
