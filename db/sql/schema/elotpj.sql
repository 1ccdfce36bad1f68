-- Judicial processes of a lotation on contributions to other entities and funds.
CREATE TABLE elotpj (
  empreg      INTEGER NOT NULL,
  codlotacao  VARCHAR(30) NOT NULL,
  codigo      INTEGER NOT NULL,
  codterc     VARCHAR(4),
  nrprocjud   VARCHAR(21),
  ativo       SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_elotpj PRIMARY KEY (empreg, codlotacao, codigo)
);
