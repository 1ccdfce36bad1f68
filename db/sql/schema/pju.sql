-- Suppliers and beneficiaries of an establishment (persons and companies): pjutip 0 CNPJ, 1 CEI, 2 CPF;
-- pjuest the state's index (0 "AC" ... 27 "TO"; older rows may hold the state's code).
CREATE TABLE pju (
  pjuemp  INTEGER NOT NULL,
  pjucod  INTEGER NOT NULL,
  pjunom  VARCHAR(40),
  pjutip  SMALLINT DEFAULT 0 NOT NULL,
  pjucgc  VARCHAR(14),
  pjuend  VARCHAR(40),
  pjunum  INTEGER DEFAULT 0 NOT NULL,
  pjubai  VARCHAR(20),
  pjucid  VARCHAR(40),
  pjuest  VARCHAR(2),
  pjucep  VARCHAR(8),
  pjuddd  VARCHAR(2),
  pjufon  VARCHAR(8),
  pjuddf  VARCHAR(2),
  pjufax  VARCHAR(8),
  pjuddc  VARCHAR(2),
  pjucel  VARCHAR(8),
  pjuema  VARCHAR(60),
  pjuadm  DATE,
  pjucgm  VARCHAR(18),
  CONSTRAINT pk_pju PRIMARY KEY (pjuemp, pjucod)
);
