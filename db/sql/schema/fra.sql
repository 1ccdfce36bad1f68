-- Environmental risk factors, the eSocial table as a tree of groups: conta the hierarchical code (levels
-- separated by "."), matriz the factor's code, nivel 1 for a group up to 4, codigo the row's number in the
-- published table.
CREATE TABLE fra (
  codigo     INTEGER,
  conta      VARCHAR(20) NOT NULL,
  matriz     VARCHAR(20),
  nivel      SMALLINT DEFAULT 0 NOT NULL,
  descricao  VARCHAR(400),
  CONSTRAINT pk_fra PRIMARY KEY (conta)
);
