-- Monthly averages of variable pay (funesp 1 vacation, 2 13th salary).
CREATE TABLE mme (
  funemp   INTEGER NOT NULL,
  funcod   INTEGER NOT NULL,
  funmac   DATE NOT NULL,
  funesp   SMALLINT NOT NULL,
  inicio   DATE NOT NULL,
  final    DATE,
  divisor  INTEGER DEFAULT 0 NOT NULL,
  horas    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  valor    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  repete   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  total    NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT PK_MME PRIMARY KEY (FUNEMP, FUNCOD, FUNMAC, FUNESP, INICIO)
);
