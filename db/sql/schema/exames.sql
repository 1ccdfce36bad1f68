CREATE TABLE exames (
  codigo     INTEGER NOT NULL,
  descricao  VARCHAR(100),
  -- Occupational exams: the registry's occasions and periodicity, the exams of each position and the
  -- exams of each worker.
  sequencia  INTEGER,
  periodico  SMALLINT DEFAULT 0 NOT NULL,
  periodo    SMALLINT DEFAULT 12 NOT NULL,
  idade00    SMALLINT DEFAULT 1 NOT NULL,
  idade45    SMALLINT DEFAULT 0 NOT NULL,
  idade70    SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_exames PRIMARY KEY (codigo)
);
