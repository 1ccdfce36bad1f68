-- Workers of a call-up: ativo 1 attached, 9 detached; enviado 0 until the eSocial forms send the row.
CREATE TABLE cpti (
  empreg   INTEGER NOT NULL,
  meseano  DATE NOT NULL,
  codconv  INTEGER NOT NULL,
  funcod   INTEGER NOT NULL,
  functa   VARCHAR(30),
  ativo    SMALLINT DEFAULT 1 NOT NULL,
  enviado  SMALLINT DEFAULT 0 NOT NULL,
  protocolo VARCHAR(60),
  recibo   VARCHAR(40),
  CONSTRAINT pk_cpti PRIMARY KEY (empreg, meseano, codconv, funcod)
);
CREATE INDEX ix_cpti_convocacao ON cpti (empreg, codconv);
