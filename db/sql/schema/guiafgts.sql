-- The SEFIP collection codes prepared for an establishment, competence, kind of payroll and FPAS.
CREATE TABLE guiafgts (
  guiaemp   INTEGER NOT NULL,
  guiamac   DATE NOT NULL,
  guiaesp   SMALLINT DEFAULT 0 NOT NULL,
  guiafpa   VARCHAR(3) DEFAULT '' NOT NULL,
  codigo    INTEGER NOT NULL,
  CONSTRAINT pk_guiafgts PRIMARY KEY (guiaemp, guiamac, guiaesp, guiafpa, codigo)
);
