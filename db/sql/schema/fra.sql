-- Environmental risk factors, as a tree of groups.
CREATE TABLE fra (
  conta      VARCHAR(20) NOT NULL,
  matriz     VARCHAR(20),
  nivel      SMALLINT DEFAULT 0 NOT NULL,
  descricao  VARCHAR(400),
  CONSTRAINT pk_fra PRIMARY KEY (conta)
);
